#include "separator_conversion.h"

#include "main_window.h"
#include "working_files.h"

#include <fstream>

namespace {

void ShowOpenFailure() {
    Application->MessageBox("Fehler beim öffnen von Eingabe.dat", "Fehler", MB_ICONSTOP);
}

void ShowWriteFailure() {
    Application->MessageBox("Fehler beim schreiben in ein2", "Fehler", MB_ICONSTOP);
}

}  // namespace

bool InRange(char lo, char c, char hi) {
    const auto s = [](char x) { return static_cast<signed char>(x); };
    return s(lo) <= s(c) && s(c) <= s(hi);
}

bool IsDigit(char c) { return InRange('0', c, '9'); }

bool ConvertSeparators(std::istream& in, std::ostream& out, ConvertMode mode) {
    const char source = mode == cmLoadProject ? '.' : ',';
    const char target = mode == cmLoadProject ? ',' : '.';
    // A separator beside a digit belongs to a number, however it was typed
    // (",5", "5,", "-,5"). Any other one is copied as it stands, so that no
    // character of a word is lost and a malformed word reaches the solver
    // whole, to be named in its input error.
    bool previousIsDigit = false;
    for (int got = in.get(); got != std::char_traits<char>::eof(); got = in.get()) {
        const char current = static_cast<char>(got);
        char written = current;
        if (current == source) {
            const int next = in.peek();
            const bool nextIsDigit = next != std::char_traits<char>::eof() && IsDigit(static_cast<char>(next));
            if (previousIsDigit || nextIsDigit) written = target;
        }
        out.put(written);
        if (!out) {
            ShowWriteFailure();
            return false;
        }
        previousIsDigit = IsDigit(current);
    }
    return true;
}

bool ConvertInputFile(TForm1* form, ConvertMode mode) {
    try {
        WorkingFiles::RefuseUnsafe(WorkingFiles::Network);
        WorkingFiles::RefuseUnsafe(WorkingFiles::ConversionScratch);
    } catch (const EFCreateError& e) {
        Application->ShowException(&e);
        return false;
    }
    {
        std::ifstream in(WorkingFiles::Network, std::ios::binary);
        std::ofstream out;
        if (in) out.open(WorkingFiles::ConversionScratch, std::ios::binary | std::ios::trunc);
        if (!in || !out) {
            ShowOpenFailure();
            return false;
        }
        if (!ConvertSeparators(in, out, mode)) return false;
        out.close();
        if (!out) {
            ShowWriteFailure();
            return false;
        }
        if (in.bad()) {
            // The network file opened but could not be read to its end: a
            // partial copy must not replace it.
            ShowOpenFailure();
            return false;
        }
    }
    // Only a complete copy gets here, so "eingabe.dat" and the project file
    // are replaced by the whole converted text or not at all.
    form->RichEdit1->Hide();
    form->RichEdit1->Lines->LoadFromFile(WorkingFiles::ConversionScratch);
    // The view now holds network text, whatever file the user last opened
    // in it: saving it under that file's name would replace the file.
    form->TextViewHoldsNetwork = true;
    if (mode == cmSaveProject) form->RichEdit1->Lines->SaveToFile(form->SaveDialog2->FileName);
    form->RichEdit1->Lines->SaveToFile(WorkingFiles::Network);
    if (mode == cmSaveProject) {
        form->CurrentFileName = form->SaveDialog2->FileName;
        (*form->StatusBar1->Panels)[0]->Text = form->CurrentFileName;
    }
    return true;
}

// The plain-text view and its list of lines.
#pragma once

#include "controls.h"

class TRichEdit;

// The lines of a text view. Files are read and written as plain text in the
// Windows code page with CR LF line ends (LF alone is read too).
class TStrings {
public:
    explicit TStrings(TRichEdit* owner) : owner_(owner) {}
    // Throws EFOpenError; the view keeps its text then.
    void LoadFromFile(const AnsiString& fileName);
    // Throws EFCreateError; an existing file is left as it was then.
    void SaveToFile(const AnsiString& fileName) const;
    void Clear();
    void Add(const AnsiString& line);
    int Count() const;
    AnsiString operator[](int index) const;
    AnsiString Text() const;               // the lines joined, each ended by CR LF
    void SetText(const AnsiString& text);  // split at CR LF or LF

private:
    TRichEdit* owner_;
};

// Which scroll bars a text view has; each shows only while the text
// reaches beyond the view in its direction.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TRichEdit : public TControl {
public:
    explicit TRichEdit(TComponent* Owner);
    ~TRichEdit() override;
    TStrings* Lines;
    bool PlainText = true;
    Property<bool> WordWrap;
    Property<bool> ReadOnly;
    Property<TScrollStyle> ScrollBars;  // none at first
    void Clear() { Lines->Clear(); }

protected:
    void ColorChanged() override;

private:
    friend class TStrings;
    // The lines as loaded or set; the view shows them. Kept apart from the
    // view's document so that every byte of a file survives until the user
    // edits the text.
    std::vector<std::string> lines_;
    bool syncing_ = false;
    TScrollStyle scrollBars_ = ssNone;
    void ApplyScrollBars();
    void ShowLines();
    void ReadView();
};

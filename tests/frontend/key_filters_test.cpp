#include "frontend_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

namespace {

enum class Rule { Integer, Decimal };

struct FieldRule {
    TEdit* TForm1::*field;
    Rule rule;
};

// The 33 entry fields and the rule each screens with.
const std::vector<FieldRule> kFields = {
    {&TForm1::Edit1, Rule::Integer},   {&TForm1::Edit2, Rule::Integer},  {&TForm1::Edit3, Rule::Integer},
    {&TForm1::Edit4, Rule::Integer},   {&TForm1::Edit5, Rule::Decimal},  {&TForm1::Edit6, Rule::Decimal},
    {&TForm1::Edit7, Rule::Decimal},   {&TForm1::Edit8, Rule::Integer},  {&TForm1::Edit9, Rule::Integer},
    {&TForm1::Edit10, Rule::Integer},  {&TForm1::Edit11, Rule::Integer}, {&TForm1::h1, Rule::Decimal},
    {&TForm1::h2, Rule::Decimal},      {&TForm1::h3, Rule::Decimal},     {&TForm1::h4, Rule::Decimal},
    {&TForm1::h5, Rule::Decimal},      {&TForm1::h6, Rule::Decimal},     {&TForm1::h7, Rule::Decimal},
    {&TForm1::h8, Rule::Decimal},      {&TForm1::Q1, Rule::Decimal},     {&TForm1::Q2, Rule::Decimal},
    {&TForm1::Q3, Rule::Decimal},      {&TForm1::Q4, Rule::Decimal},     {&TForm1::Q5, Rule::Decimal},
    {&TForm1::Q6, Rule::Decimal},      {&TForm1::Q7, Rule::Decimal},     {&TForm1::Q8, Rule::Decimal},
    {&TForm1::Zeil3, Rule::Integer},   {&TForm1::Knotnum, Rule::Integer}, {&TForm1::Druck, Rule::Decimal},
    {&TForm1::Zugabe, Rule::Decimal},  {&TForm1::Entnahme, Rule::Decimal}, {&TForm1::hgeo, Rule::Decimal},
};

bool Admits(Rule rule, unsigned char key) {
    return (key >= '0' && key <= '9') || (rule == Rule::Decimal && key == ',') || key == '\b';
}

}  // namespace

TEST_F(FrontEndTest, EveryEntryFieldAdmitsOnlyTheCharactersOfItsRule) {
    ASSERT_EQ(kFields.size(), 33u);
    for (const FieldRule& entry : kFields) {
        TEdit* field = Form1->*entry.field;
        SCOPED_TRACE(field->Name);
        ASSERT_TRUE(field->OnKeyPress);
        // Every byte value, including Backspace (which passes: it deletes),
        // Enter, Escape, '-', '.', blanks and the code page's letters above 127.
        for (int code = 1; code < 256; ++code) {
            char key = static_cast<char>(code);
            field->OnKeyPress(field, key);
            const char expected = Admits(entry.rule, static_cast<unsigned char>(code)) ? static_cast<char>(code) : '\0';
            if (key != expected) ADD_FAILURE() << "character " << code << " came out as " << int(key);
        }
    }
}

TEST_F(FrontEndTest, TypingIntoTheFieldsKeepsOnlyTheAdmittedCharacters) {
    for (const FieldRule& entry : kFields) {
        TEdit* field = Form1->*entry.field;
        if (!field->Enabled) continue;  // the hidden height field takes no keys
        SCOPED_TRACE(field->Name);
        field->Text = "";
        // Enter and Escape are refused too.
        Type(field, ",1-2.3 a\r\x1bä,,4");
        EXPECT_EQ(field->Text.str(), entry.rule == Rule::Decimal ? ",123,,4" : "1234");
    }
}

// Backspace typed into a field of either rule deletes the character before
// the caret, or the selection; the "---" a search leaves in a field goes too.
TEST_F(FrontEndTest, BackspaceDeletesInTheEntryFields) {
    Form1->Show();
    QApplication::setActiveWindow(Form1->Widget());
    const struct {
        TEdit* field;
        const char* text;  // as the program set it; the caret at its end
        int selectFrom, selectLength;
        const char* keys;  // '\b' is Backspace
        const char* expected;
    } cases[] = {
        {Form1->Knotnum, "", 0, 0, "12\b", "1"},
        {Form1->Knotnum, "", 0, 0, "12-\b", "1"},
        {Form1->Druck, "---", 0, 0, "\b\b\b45", "45"},
        {Form1->Druck, "12,5", 1, 2, "\b", "15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field->Name) + " '" + c.text + "' " + c.keys);
        auto* line = static_cast<QLineEdit*>(c.field->Widget());
        c.field->Text = c.text;
        c.field->SetFocus();
        if (c.selectLength > 0) line->setSelection(c.selectFrom, c.selectLength);
        for (const char* key = c.keys; *key; ++key) {
            if (*key == '\b') QTest::keyClick(line, Qt::Key_Backspace);
            else QTest::keyClick(line, *key);
        }
        EXPECT_EQ(c.field->Text.str(), c.expected);
    }
}

// What a German keyboard composes through the input method (a dead key
// and a letter, a compose sequence) is screened like typed characters; the
// text being composed stays out of the field.
TEST_F(FrontEndTest, InputMethodTextPassesTheFieldsRule) {
    for (TEdit* field : {Form1->Edit1, Form1->Druck}) {
        SCOPED_TRACE(field->Name);
        field->Text = "";
        QInputMethodEvent composing(QStringLiteral("´"), {});
        QCoreApplication::sendEvent(field->Widget(), &composing);
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("é1,5-½"));
        QCoreApplication::sendEvent(field->Widget(), &committed);
        EXPECT_EQ(field->Text.str(), field == Form1->Druck ? "1,5" : "15");
    }
}

#include "frontend_fixture.h"

#include <QCoreApplication>
#include <QInputMethodEvent>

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
    return (key >= '0' && key <= '9') || (rule == Rule::Decimal && key == ',');
}

}  // namespace

TEST_F(FrontEndTest, EveryEntryFieldAdmitsOnlyTheCharactersOfItsRule) {
    ASSERT_EQ(kFields.size(), 33u);
    for (const FieldRule& entry : kFields) {
        TEdit* field = Form1->*entry.field;
        SCOPED_TRACE(field->Name);
        ASSERT_TRUE(field->OnKeyPress);
        // Every byte value, including Backspace, Enter, Escape, '-', '.',
        // blanks and the code page's letters above 127.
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
        // Backspace and Escape are refused too, so nothing is deleted.
        Type(field, ",1-2.3 a\b\r\x1bä,,4");
        EXPECT_EQ(field->Text.str(), entry.rule == Rule::Decimal ? ",123,,4" : "1234");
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

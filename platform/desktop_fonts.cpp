#include "desktop_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdlib>

namespace {

struct CarriedFamilies {
    QString sans;
    QString mono;
};

QString Register(const char* resource) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(resource));
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
}

// Registered once, on first use, from the program's own resources.
const CarriedFamilies& Families() {
    static const CarriedFamilies families = [] {
        CarriedFamilies f;
        f.sans = Register(":/fonts/LiberationSans-Regular.ttf");
        Register(":/fonts/LiberationSans-Bold.ttf");
        f.mono = Register(":/fonts/LiberationMono-Regular.ttf");
        return f;
    }();
    return families;
}

bool IsFixedPitchName(const AnsiString& name) {
    const QString lower = QString::fromStdString(name).toLower();
    return lower.startsWith(u"courier");
}

// The Windows desktop's small sans-serif face is narrower than the carried
// one at the same character height; 10 pixels of the carried face give the
// captions of an 11 pixel (8 point) stored font the room they had.
constexpr double kSansScale = 10.0 / 11.0;

}  // namespace

QFont DesktopFont(const AnsiString& name, int height, bool bold) {
    const bool mono = IsFixedPitchName(name);
    QString family;
    if (QGuiApplication::instance()) family = mono ? Families().mono : Families().sans;
    QFont font(family);
    font.setStyleHint(mono ? QFont::TypeWriter : QFont::SansSerif);
    const int stored = std::max(1, std::abs(height));
    font.setPixelSize(mono ? stored : std::max(1, static_cast<int>(std::lround(stored * kSansScale))));
    font.setBold(bold);
    // Hinting as the host configures it would change the widths of the
    // glyphs; unhinted, a caption is as wide on every desktop.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont DefaultDesktopFont() { return DesktopFont("MS Sans Serif", -11); }

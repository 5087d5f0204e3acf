/*
 * Turns the SettingKeys table into lookups, defaults and conversions between stored text and
 * Preferences fields. Each entry's field is a variant holding a member pointer or a recent-file
 * slot. assignSetting and settingText visit it with one lambda per alternative, so the alternative
 * it holds decides how text is parsed or formatted. applyDefaults sends every default through
 * assignSetting, the same path loading uses.
 */
#include "preferences/settings/SettingKeys.h"

#include "preferences/settings/ValueText.h"

namespace velk {
namespace {

// Merges the lambdas' call operators into one visitor; the deduction guide below lets
// Overloaded{...} take their types.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

QString toQString(std::string_view text)
{
    // The explicit length makes the conversion stop at the view's end.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

const SettingKey* findSettingKey(QStringView section, QStringView name)
{
    for (const SettingKey& key : SettingKeys) {
        // The section must match with case ignored, then either the written or the read spelling.
        // So "toolbar", "Toolbar" and "ToolBar" all find the same entry.
        if (section.compare(QLatin1StringView(key.section.data(), key.section.size()), Qt::CaseInsensitive) != 0)
            continue;
        if (name.compare(QLatin1StringView(key.name.data(), key.name.size()), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1StringView(key.readName.data(), key.readName.size()), Qt::CaseInsensitive) == 0)
            return &key;
    }
    return nullptr;
}

QString defaultText(const SettingKey& key, int screenWidthTwips)
{
    // A 12000-twip screen gives 12000 - 2910 = 9090.
    if (key.rule == DefaultRule::ScreenWidthLessLeft) {
        // A screen wider than 16 bits of twips (over 2184 pixels at 96 DPI) still gives a
        // width the setting can hold.
        return QString::number(clampToInt16(qint64(screenWidthTwips) - DefaultMainLeftTwips));
    }
    return toQString(key.defaultText);
}

bool assignSetting(const SettingKey& key, QStringView text, Preferences& prefs)
{
    return std::visit(Overloaded{
                          [&](qint16 Preferences::*field) {
                              const auto v = parseInt16(text);
                              if (v)
                                  prefs.*field = *v;
                              return v.has_value();
                          },
                          [&](qint32 Preferences::*field) {
                              const auto v = parseInt32(text);
                              if (v)
                                  prefs.*field = *v;
                              return v.has_value();
                          },
                          [&](float Preferences::*field) {
                              const auto v = parseSingle(text);
                              if (v)
                                  prefs.*field = *v;
                              return v.has_value();
                          },
                          [&](QString Preferences::*field) {
                              // Only a FixedWhenEmpty key rejects empty text, so an empty FileKey
                              // makes loadPreferences assign "Velk Diary" instead. Other text
                              // keys, such as SpellLanguage, keep an empty value.
                              if (text.isEmpty() && key.rule == DefaultRule::FixedWhenEmpty)
                                  return false;
                              prefs.*field = text.toString();
                              return true;
                          },
                          [&](RecentSlot slot) {
                              // The index comes from the table, 1 to 4, which lies inside the
                              // five-slot array.
                              prefs.RecentFiles[size_t(slot.index)] = text.toString();
                              return true;
                          },
                      },
                      key.field);
}

QString settingText(const SettingKey& key, const Preferences& prefs)
{
    return std::visit(Overloaded{
                          [&](qint16 Preferences::*field) { return QString::number(prefs.*field); },
                          [&](qint32 Preferences::*field) { return QString::number(prefs.*field); },
                          [&](float Preferences::*field) { return formatSingle(prefs.*field); },
                          [&](QString Preferences::*field) { return prefs.*field; },
                          [&](RecentSlot slot) { return prefs.RecentFiles[size_t(slot.index)]; },
                      },
                      key.field);
}

void applyDefaults(Preferences& prefs, int screenWidthTwips)
{
    for (const SettingKey& key : SettingKeys) {
        // Every default must convert. The assertion, active only in debug builds, catches a table
        // entry whose default text does not parse as its type.
        const bool ok = assignSetting(key, defaultText(key, screenWidthTwips), prefs);
        Q_ASSERT_X(ok, "applyDefaults", key.name.data());
        Q_UNUSED(ok);
    }
}

}  // namespace velk

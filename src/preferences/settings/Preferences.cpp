/*
 * Gives a new Preferences every table default, for a nominal-width screen.
 */
#include "preferences/settings/Preferences.h"

#include "preferences/settings/SettingKeys.h"

namespace velk {

Preferences::Preferences()
{
    applyDefaults(*this, NominalScreenWidthTwips);
}

}  // namespace velk

/*
 * Picks the Chinese text for a language code that starts with "zh", such as "zh-CN", and otherwise
 * the English.
 */
#include "workshop/touch_view_model.h"

#include "localization/localization.h"

namespace Quorvane {

std::string_view MobileText(std::string_view chinese, std::string_view english) {
    return RodedLocalization::LanguageCode().starts_with("zh") ? chinese : english;
}

}  // namespace Quorvane

// web_pages.h: the addresses of the maker's web site and blog, kept in the user's settings (the
// placeholders until a site is configured); pages name only their path on the site.
#pragma once

#include <string_view>

#include "main/shell/user_settings.h"

namespace shell {

inline constexpr SettingKey kWebSiteKey{"Web Pages", "Site", "http://www.kalorin.invalid"};
inline constexpr SettingKey kBlogSiteKey{"Web Pages", "Blog", "http://blog.kalorin.invalid"};

// The blog article on taking the dowels of external insulation systems into the calculation.
inline constexpr std::string_view kDowelArticlePath = "/stavebni-fyzika/article/zohledneni-hmozdinek-etics-ve-vypoctu/";

}  // namespace shell

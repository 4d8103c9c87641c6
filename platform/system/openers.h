#pragma once

#include <string>
#include <string_view>

#include "platform/system/shell.h"

namespace quibbix {

/// Opens a web address (http or https). False for an app link, which a desktop has no app for.
bool openUrl(Shell& shell, const std::string& url);

void composeMail(Shell& shell, std::string_view to, std::string_view subject, std::string_view body);
void composeSms(Shell& shell, std::string_view body);

}  // namespace quibbix

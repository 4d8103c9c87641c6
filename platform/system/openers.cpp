/*
 * Builds percent-encoded mailto and sms addresses for the shell, and lets only web addresses
 * through openUrl.
 */
#include "platform/system/openers.h"

#include "platform/net/form.h"
#include "platform/text/strings.h"

namespace quibbix {
namespace {

std::string encodeAddress(std::string_view address) {
    // The last @ stays as it is, parting name from host, while the text on either side is encoded.
    const std::size_t at = address.rfind('@');
    if (at == std::string_view::npos) return percentEncode(address);
    return percentEncode(address.substr(0, at)) + '@' + percentEncode(address.substr(at + 1));
}

}  // namespace

bool openUrl(Shell& shell, const std::string& url) {
    // Only the scheme test uses the lower-case copy; the shell gets the address as written.
    const std::string lowered = lowerAscii(url);
    return (lowered.starts_with("http://") || lowered.starts_with("https://")) && shell.open(url);
}

void composeMail(Shell& shell, std::string_view to, std::string_view subject, std::string_view body) {
    shell.open("mailto:" + encodeAddress(to) + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(body));
}

void composeSms(Shell& shell, std::string_view body) {
    shell.open("sms:?body=" + percentEncode(body));
}

}  // namespace quibbix

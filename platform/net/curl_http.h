/*
 * Offers the libcurl client as a plain Http, so that callers need no curl header.
 */
#pragma once

#include <memory>

#include "platform/net/http.h"

namespace quibbix {

std::unique_ptr<Http> makeCurlHttp();

}  // namespace quibbix

#pragma once

#include <string>
#include <string_view>

/// Mails to the support address, which the player's own mail program sends.
namespace support_mail {

/// Room to write in, and then the player's and the device's details.
inline constexpr char kDetailsPattern[] =
    "%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a---------------------------%0d%0aPlayerId:{0}%0d%0aVersion:{1}({2})%0d%0a"
    "Language:{3}%0d%0aDevideModel:{4}";

/// Fills in the player's id, the app's and the data's version, the language and the device model, percent-encoded.
std::string Body(std::string_view pattern = kDetailsPattern);

/// The subject is plain text; the body is percent-encoded already.
void Open(std::string_view subject, std::string_view body);

}  // namespace support_mail

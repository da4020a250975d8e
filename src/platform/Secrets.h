#pragma once

#include <QString>

// Passwords in addresses and proxy values, hidden wherever they are shown
// (the log, the terminal); the tools still get the real values.
namespace Secrets {

// "http://user:secret@host:3128" → "http://user:***@host:3128"; also without
// a scheme, and with a password that holds "/".
QString maskPassword(const QString &value);
// The same for every address ("scheme://…") inside a text.
QString maskPasswordsInText(const QString &text);

} // namespace Secrets

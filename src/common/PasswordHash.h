#pragma once

#include <QString>

// Passwords are kept only as libsodium argon2id hash strings; a stored
// password is never shown or compared as text.
namespace PasswordHash {

// Throws std::runtime_error when libsodium cannot hash (out of memory).
QString hash(const QString &password);
// True when the password matches a stored hash. A stored value that is not a
// hash (empty, or an old plain text) never matches.
bool verify(const QString &storedHash, const QString &password);

}

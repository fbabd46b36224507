#pragma once
// Searches that find what was typed: the text inside LIKE wildcards, with the wildcards and the
// escape character of the text itself escaped (the statements say ESCAPE '\\').

#include <QString>

namespace store {

// "%" + the text with "%", "_" and "\\" escaped + "%".
QString containsPattern(const QString& text);

}  // namespace store

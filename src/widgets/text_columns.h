#pragma once
// The lengths of the database's Text columns, which the boxes that store into them take at most.
// A Text column holds 255 characters; the customer's home phone and mobile hold 50. Notes are
// long texts and have no such length.

namespace widgets {

inline constexpr int kTextLength = 255;
inline constexpr int kPhoneLength = 50;

}  // namespace widgets

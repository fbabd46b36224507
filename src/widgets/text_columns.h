#pragma once
// The lengths of the database's Text columns, which the boxes that store into them take at most.
// A Text column holds 255 characters; the customer's home phone and mobile hold 50. Notes are
// long texts of up to 65,535 characters.

namespace widgets {

inline constexpr int kTextLength = 255;
inline constexpr int kPhoneLength = 50;
inline constexpr int kNotesLength = 65'535;

}  // namespace widgets

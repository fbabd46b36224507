#pragma once
// The longest text that a short Text column of the database holds: the boxes that store into one
// take no more.

namespace charges {

inline constexpr int kTextColumnLength = 255;

}  // namespace charges

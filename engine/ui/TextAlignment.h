#pragma once
// Where text sits in its rectangle: the row (upper, middle, lower) and the column (left, center, right).
namespace engine {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

inline float horizontalFraction(TextAlignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float verticalFraction(TextAlignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine

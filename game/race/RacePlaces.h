#pragma once
// Places from total scores: the highest score is place 1, and racers with exactly equal scores
// share the worse of their places (two racers tied for first both get place 2).
#include <vector>

std::vector<int> placesByScore(const std::vector<float>& totalScores);

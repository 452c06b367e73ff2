#pragma once
// The handling figures of one shipped car at given upgrade levels, each measured on a fresh drive-test
// pad: what the handling table shows and the handling tests check.
#include <string>

#include "HandlingTrial.h"

namespace vehicletest {

struct HandlingFigures {
    std::string car;
    float zeroTo100 = 0;          // s, negative when 100 km/h is not reached
    float topSpeed = 0;           // km/h
    float brakingFrom100 = 0;     // m
    float corneringGrip = 0;      // g
    float turningCircle = 0;      // m across, at walking pace
    float turnIn = 0;             // degrees the path turns in half a second of full steering at 80 km/h
    float lowestUprightness = 0;  // up direction's vertical component at full lock, 1 level
};

HandlingFigures measureHandling(int carNumber, UpgradeLevels levels);

}  // namespace vehicletest

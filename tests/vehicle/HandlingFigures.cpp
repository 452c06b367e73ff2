/*
 * Runs one car's handling trials and gathers the results. Acceleration, top speed and braking
 * share one trial in that order, while each cornering figure gets a fresh one, so no earlier run
 * affects it.
 */
#include "HandlingFigures.h"

namespace vehicletest {

HandlingFigures measureHandling(int carNumber, UpgradeLevels levels) {
    HandlingFigures figures;
    HandlingTrial straight(carNumber, levels);
    figures.car = straight.carName();
    figures.zeroTo100 = straight.zeroTo100();
    figures.topSpeed = straight.topSpeed();
    figures.brakingFrom100 = straight.brakingFrom100();
    figures.corneringGrip = HandlingTrial(carNumber, levels).steadyCorneringGrip();
    figures.turningCircle = 2 * HandlingTrial(carNumber, levels).uTurnRadius();
    figures.turnIn = HandlingTrial(carNumber, levels).turnInDegrees();
    figures.lowestUprightness = HandlingTrial(carNumber, levels).lowestUprightnessAtFullLock();
    return figures;
}

}  // namespace vehicletest

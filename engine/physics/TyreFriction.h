#pragma once
// How much grip a tyre has in one direction as a function of its slip (see Wheel.h for the slip
// definitions). Up to the extremum slip the tyre holds on, with up to extremumValue times the load;
// past it the grip falls smoothly to asymptoteValue at the asymptote slip and stays there.
// Stiffness scales the whole curve (wet roads, worn tyres).
namespace engine {

struct TyreFriction {
    float extremumSlip = 0.2f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.75f;
    float stiffness = 1.0f;

    // Friction coefficient (force per unit of load) at this slip, of either sign.
    float grip(float slip) const;
};

}  // namespace engine

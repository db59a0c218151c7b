// The free wall (piston) and the molecules that strike its two faces within a tick.
//
// The molecules of a tick are treated in index order, and the lower indices start on
// the left. Were every strike to see the wall as the strikes before it left it, the
// right face's molecules would always meet a wall just pushed by the left face's
// molecules of the same tick, and the wall would pump energy from left to right. So
// within a tick each face sees only its own strikes: the strikes on one face follow
// each other as elastic collisions with the wall, the wall's momentum takes up every
// strike at once, and when the tick ends the energy that the two faces' strikes owe
// each other is shared out equally between the molecules concerned.
#pragma once

namespace velmox {

// The velocity of the free wall as the given face has seen it so far in this tick:
// WallVelocity less what the other face's strikes of the tick gave it.
double FreeWallFaceVelocity(bool leftFace);

// Molecule i, of mass m, found at the left or right face of the free wall, whose
// reflection line for the molecule's centre is `line`: an elastic collision along x
// with the wall of mass WallMass moving at the face's velocity. WallVelocity takes up
// the impulse, the molecule is put at the line moved by the face's new velocity, and
// the wall's momentum gain is booked into MomentumDividing.
void FreeWallHit(int i, bool leftFace, double line, double m);

// Molecule i left the gas after striking the free wall in this tick: its slot (now
// holding another molecule) takes no share of the tick's energy.
void ForgetFreeWallHit(int i);

// At the end of a tick, before the pressure rings are kept. When both faces were
// struck, the energy that a wall seeing both at once would have exchanged is shared:
// each molecule that struck a face gets -WallMass / 2 x its own push x the other face's
// push, exchanged with the wall as an impulse along x that keeps the momentum (and is
// booked like the strikes). A share that the molecule cannot give up is carried to the
// next one. Nothing happens in a tick in which at most one face was struck.
void SettleFreeWall();

// Forgets the strikes of an unfinished tick (program start, tests).
void ClearFreeWallHits();

} // namespace velmox

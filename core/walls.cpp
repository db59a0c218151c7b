#include "walls.h"

#include "free_path.h"
#include "free_wall.h"
#include "guarded_sqrt.h"
#include "pressure_rings.h"
#include "random.h"
#include "sim_state.h"
#include "species.h"

#include <cmath>

namespace velmox {

namespace {

bool IsVertical(Wall wall) {
    return wall == Wall::Left || wall == Wall::Right || wall == Wall::LeftFace ||
           wall == Wall::RightFace;
}

// The line a molecule's centre is put back on.
double WallLine(Wall wall, int r) {
    switch (wall) {
    case Wall::Left:
        return r;
    case Wall::Right:
        return Sim.ClientWidth - r;
    case Wall::LeftFace:
        return (Sim.WallX - 1 - r);
    case Wall::RightFace:
        return (Sim.WallX + 1 + r);
    case Wall::Top:
        return r;
    case Wall::Bottom:
        return Sim.ClientHeight - r;
    case Wall::UpperTube:
        return Sim.HoleTop + r;
    case Wall::LowerTube:
        break;
    }
    return Sim.HoleBottom - r;
}

// Vertical kinetic-energy correction 2 g (distance fallen to the wall line) for a
// molecule found at y beyond a horizontal wall; 0 for vertical walls.
double GravityTerm(Wall wall, double y, int r) {
    const double g = Sim.GravityPerTick;
    switch (wall) {
    case Wall::Top:
        return -2 * g * (y - r);
    case Wall::UpperTube:
        return -2 * g * (y - Sim.HoleTop - r);
    case Wall::Bottom:
        return 2 * g * ((Sim.ClientHeight - r) - y);
    case Wall::LowerTube:
        return 2 * g * ((Sim.HoleBottom - r) - y);
    default:
        return 0.0;
    }
}

void Specular(int i, Wall wall, int r, double m) {
    double& x = Mol.X[i];
    double& y = Mol.Y[i];
    double& vx = Mol.Vx[i];
    double& vy = Mol.Vy[i];
    switch (wall) {
    case Wall::Left:
        x = r;
        vx = std::fabs(vx);
        BookMomentum(PressureWall::Left, -2 * m * vx);
        break;
    case Wall::Right:
        x = Sim.ClientWidth - r;
        vx = -std::fabs(vx);
        BookMomentum(PressureWall::Right, -2 * m * vx);
        break;
    case Wall::LeftFace:
        x = Sim.WallX - 1 - r;
        vx = -std::fabs(vx);
        BookMomentum(PressureWall::Dividing, -2 * m * vx);
        break;
    case Wall::RightFace:
        x = Sim.WallX + 1 + r;
        vx = std::fabs(vx);
        BookMomentum(PressureWall::Dividing, -2 * m * vx);
        break;
    case Wall::Top:
        vy = +GuardedSqrt(vy * vy + GravityTerm(wall, y, r));
        y = r;
        BookMomentum(PressureWall::Top, 2 * m * vy);
        break;
    case Wall::Bottom:
        vy = -GuardedSqrt(vy * vy + GravityTerm(wall, y, r));
        y = Sim.ClientHeight - r;
        BookMomentum(PressureWall::Bottom, 2 * m * vy);
        break;
    case Wall::UpperTube:
        vy = +GuardedSqrt(vy * vy + GravityTerm(wall, y, r));
        y = Sim.HoleTop + r;
        Sim.ShearDividing += 2 * m * vy;
        break;
    case Wall::LowerTube:
        vy = -GuardedSqrt(vy * vy + GravityTerm(wall, y, r));
        y = Sim.HoleBottom - r;
        Sim.ShearDividing += 2 * m * vy;
        break;
    }
}

void Randomising(int i, Wall wall, int r, double m) {
    double& vx = Mol.Vx[i];
    double& vy = Mol.Vy[i];
    const double ovx = vx;
    const double ovy = vy;
    const double e = GravityTerm(wall, Mol.Y[i], r);
    const double s = GuardedSqrt(vx * vx + vy * vy + e);
    // The turn is taken as 2 x 3.141, not 2 pi.
    const double angle = DrawRandomBelow(1000) / 1000.0 * 2 * 3.141;
    const double c = std::cos(angle) * s;
    const double d = std::sin(angle) * s;
    if (IsVertical(wall)) {
        vx = ovx >= 0 ? std::fabs(c) : -std::fabs(c);
        vy = d;
    } else {
        vy = ovy >= 0 ? std::fabs(d) : -std::fabs(d);
        vx = c;
    }

    // The normal component leaves the wall; the molecule sits on the wall line. A free
    // wall acts as a fixed one here.
    switch (wall) {
    case Wall::Left:
    case Wall::RightFace:
        vx = std::fabs(vx);
        break;
    case Wall::Right:
    case Wall::LeftFace:
        vx = -std::fabs(vx);
        break;
    case Wall::Top:
    case Wall::UpperTube:
        vy = std::fabs(vy);
        break;
    case Wall::Bottom:
    case Wall::LowerTube:
        vy = -std::fabs(vy);
        break;
    }
    if (IsVertical(wall))
        Mol.X[i] = WallLine(wall, r);
    else
        Mol.Y[i] = WallLine(wall, r);

    switch (wall) {
    case Wall::Left:
        BookMomentum(PressureWall::Left, m * (ovx - vx));
        Sim.ShearLeft += m * (ovy - vy);
        break;
    case Wall::Right:
        BookMomentum(PressureWall::Right, m * (ovx - vx));
        Sim.ShearRight += m * (ovy - vy);
        break;
    case Wall::LeftFace:
    case Wall::RightFace:
        BookMomentum(PressureWall::Dividing, m * (ovx - vx));
        Sim.ShearDividing += m * (ovy - vy);
        break;
    case Wall::Top:
        BookMomentum(PressureWall::Top, m * (vy - ovy));
        Sim.ShearTop += m * (vx - ovx);
        break;
    case Wall::Bottom:
        BookMomentum(PressureWall::Bottom, m * (vy - ovy));
        Sim.ShearBottom += m * (vx - ovx);
        break;
    case Wall::UpperTube:
    case Wall::LowerTube:
        BookMomentum(PressureWall::Dividing, m * (vx - ovx));
        Sim.ShearDividing += m * (vy - ovy);
        break;
    }
}

} // namespace

void WallHit(int i, Wall wall, int r) {
    BookWallPath(i);
    const double m = MoleculeMass(i);
    if (Sim.RandomisingWalls != 0)
        Randomising(i, wall, r, m);
    else if (Sim.FreeWall != 0 && (wall == Wall::LeftFace || wall == Wall::RightFace))
        FreeWallHit(i, wall == Wall::LeftFace, WallLine(wall, r), m);
    else
        Specular(i, wall, r, m);
}

} // namespace velmox

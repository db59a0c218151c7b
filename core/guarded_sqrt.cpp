#include "guarded_sqrt.h"

#include "host.h"
#include "region_mirror.h"

#include <cmath>

namespace velmox {

double GuardedSqrt(double value) {
    if (value < 0.0) {
        CurrentHost().ShowMessageBox(Window::Main,
                                     "Negative arguement detected.\nIf this error occurs please\n"
                                     "make a note of the circumstances\nand notify Brenmar "
                                     "Software. Thank You.",
                                     "Square root", BoxButtons::Ok, BoxIcon::None);
        SuspendRegionMirror(); // the box may have let other work touch the lists
        value = -value;
    }
    return std::sqrt(value);
}

} // namespace velmox

# Compiler settings shared by every target of the project.

# Seeded runs must give the same molecules bit for bit on every machine and with
# every compiler: no fused multiply-add contraction, no fast-math, no -march=native.
add_compile_options(-ffp-contract=off)

# velmox_target_warnings(<target>): the project's warning level for a target.
function(velmox_target_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
    if(VELMOX_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

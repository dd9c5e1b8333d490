#pragma once
#include <cstdint>

// One department of DeptSet.dat with its two tax rates.
struct DeptSetRecord
{
    int32_t deptNo = 0;
    double cgstRate = 0.0;
    double sgstRate = 0.0;
};

#pragma once

// The key-flag commands: bit 0 shows the price, bit 1 puts page 2 in use.
// Values outside 0..3 are left alone by every command.
class KeyFlags
{
public:
    static int toggledPrice(int flags);
    static int withPage2(int flags);
    static int withoutPage2(int flags);
    // The page-2 check box: checked turns 0/1 into 2/3, unchecked 2/3 into 0/1.
    static int fromCheckBox(int flags, bool checked);
};

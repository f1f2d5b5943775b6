// A library that looks like a boolean module but lacks its second entry
// point, for the binding's refusal of incomplete modules.

extern "C" __attribute__((visibility("default"))) void* ivCreateBoolean()
{
    return nullptr;
}

// A loadable library that lacks the application entry point.
extern "C" __attribute__((visibility("default"))) int zurma_not_the_entry()
{
    return 0;
}

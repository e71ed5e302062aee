// The program's entry point. Until the application shell is assembled this
// only exits successfully.
int main()
{
    return 0;
}

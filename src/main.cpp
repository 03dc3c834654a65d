// Placeholder until the app shell exists.
int main() { return 0; }

// main.cpp: the entry point of the main program Kalorin2023 (filled in with the start-up).
int main() { return 0; }

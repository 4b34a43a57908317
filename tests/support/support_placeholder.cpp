// Keeps the test support library non-empty until it has helpers of its own.
namespace crash_test_support {
void Placeholder() {}
}  // namespace crash_test_support

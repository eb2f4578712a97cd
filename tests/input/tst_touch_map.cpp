#include "input_fixture.h"
#include "ddu_test_main.h"
class Placeholder : public QObject { Q_OBJECT };
DDU_TEST_MAIN(Placeholder)
#include "tst_touch_map.moc"

#include "formlayout.h"
#include "linedocproperty.h"
#include "numberedit.h"
#include "propertyfloatvalue.h"
#include "testregistry.h"

#include <QDialog>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

// The widest numbers a bound number edit takes, and an edit that keeps room for them
// however small its dialog.
class TestWidestValue : public QObject
{
    Q_OBJECT

private slots:
    void boundTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("-10 to 10, two decimals") << "real" << -10.0 << 10.0 << 2
                                                 << QStringList{"-10.00", "10.00"};
        QTest::newRow("0 to 10, two decimals") << "real" << 0.0 << 10.0 << 2
                                               << QStringList{"0.00", "10.00"};
        QTest::newRow("-180 to 180, three decimals") << "real" << -180.0 << 180.0 << 3
                                                     << QStringList{"-180.000", "180.000"};
        QTest::newRow("whole numbers") << "integer" << -5.0 << 600.0 << 0
                                       << QStringList{"-5", "600"};
        QTest::newRow("no number validator") << "none" << 0.0 << 0.0 << 0 << QStringList();
    }

    // Written with the decimal point whatever the user's locale, as the edits read them.
    void boundTexts()
    {
        QFETCH(QString, kind);
        QFETCH(double, bottom);
        QFETCH(double, top);
        QFETCH(int, decimals);
        QFETCH(QStringList, texts);
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German));
        std::unique_ptr<QValidator> validator;
        if (kind == QLatin1String("real"))
            validator.reset(NumberEdit::createDoubleValidator(bottom, top, decimals, nullptr));
        else if (kind == QLatin1String("integer"))
            validator.reset(NumberEdit::createIntValidator(int(bottom), int(top), nullptr));
        const QStringList shown = NumberEdit::boundTexts(validator.get());
        QLocale::setDefault(saved);
        QCOMPARE(shown, texts);
    }

    // A coefficient edit between labels in a row, as the magnitude function rows hold them,
    // bound to a value of -10 to 10: at the dialog's smallest size it shows "-10.00" whole.
    void editHoldsItsWidestValue()
    {
        QDialog dialog;
        auto *row = new QHBoxLayout(&dialog);
        auto *edit = new QLineEdit(QStringLiteral("-10.00"));
        row->addWidget(new QLabel(QStringLiteral(") if ( m >=")));
        row->addWidget(edit);
        row->addWidget(new QLabel(QStringLiteral(") then ( m *")));
        PropertyFloatValue value(101, QStringLiteral("-10.00"), QString(), -10.0f, 10.0f, 2);
        LineDocProperty binding(edit, &value);
        NumberEdit::holdWidestValue(edit);
        FormLayout::showSmallest(&dialog);
        QVERIFY(FormLayout::fitsText(edit, QStringLiteral("-10.00")));
        // An edit without a number validator is left as it was.
        QLineEdit plain;
        const int minimum = plain.minimumWidth();
        NumberEdit::holdWidestValue(&plain);
        QCOMPARE(plain.minimumWidth(), minimum);
    }
};

TREMLIST_TEST(TestWidestValue)
#include "tst_widestvalue.moc"

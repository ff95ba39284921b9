#include "filter_q.h"

#include "common/arithmetic.h"
#include "common/numbers.h"

namespace nodra {

using namespace veltrane;

FilterQ::Outcome FilterQ::calculate(const QString& centreText, const QString& upperText)
{
    upper = readIntegerText(upperText);
    centre = readIntegerText(centreText);
    if (!(centre < upper))
        return Outcome::CentreNotBelowUpper;

    const long double ratio = arith::divide(upper, centre);
    // C² ÷ U beyond 32 bits (a centre far below a negative upper) is a fault, not a wrapped number.
    const std::int32_t newLower =
        arith::toInt32(arith::roundHalfEven(arith::divide(centre, ratio)));
    const double x = arith::toDouble(arith::divide(centre, std::int64_t{upper} - newLower));
    // Two decimals, exact halves of a hundredth to the even one.
    constexpr double hundredth = 0.01;
    const double newQ = arith::toDouble(arith::roundHalfEven(arith::divide(x, hundredth)) *
                                        static_cast<long double>(hundredth));
    lower = newLower;
    q = newQ;
    return Outcome::Computed;
}

namespace messages {

const QStringList wrongFrequencies = {
    QStringLiteral("Ошибка # 01"),
    QStringLiteral("Неправильно указаны частоты!"),
    QString(),
    QStringLiteral("Проверьте правильность ввода и попробуйте ещё раз."),
};

const QStringList centreAboveUpper = {
    QStringLiteral("Ошибка # 02"),
    QString(),
    QStringLiteral("Центральная частота больше верхней!"),
    QStringLiteral("Проверьте правильность ввода и попробуйте ещё раз."),
};

const QStringList noQYet = {
    QStringLiteral("Ошибка # 03"),
    QStringLiteral("Необходимо вычислить значение Q."),
    QString(),
    QStringLiteral("Введите нужные данные и нажмите кнопку \"Вычислить\"."),
};

const QStringList emptyList = {
    QStringLiteral("Ошибка # 04"),
    QStringLiteral("Сохранённый список пуст!"),
    QString(),
    QStringLiteral("Добавьте элементы в список перед сохранением в файл."),
};

const QStringList noSettingsFile = {
    QStringLiteral("Ошибка # 05"),
    QStringLiteral("Файл с настройками не найден!"),
    QString(),
    QStringLiteral("Восстановлены настройки по умолчанию."),
};

} // namespace messages

} // namespace nodra

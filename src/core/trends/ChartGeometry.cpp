/*
 * Turns chart data into positioned rectangles, points and texts, and gives the same data as
 * tooltip text and CSV. LayoutChart works inwards: the legend fixes the plot's top, the values fix
 * the scale, the tick labels fix the left edge, and only then can XOf and YOf place series and
 * reference lines. ChartTooltip goes the other way, from a position to a day through DayAt, so it
 * needs the input its geometry was laid out from. LayoutBarList is a separate layout of percentage
 * bars, with RowAt as its hit test. Text widths come from a function the caller may supply, and no
 * layout depends on an earlier one.
 */
#include "core/trends/ChartGeometry.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Share of the value range added beyond the data at an end that is not held at zero: 60 to 70
// becomes 59.5 to 70.5 before rounding to steps.
constexpr double kMarginShare = 0.05;
constexpr double kPad = 4.0;
constexpr double kSwatchWidth = 18.0;

// Without a width function a character counts as 7 wide, so a layout can be made with no font at
// hand.
int Measure(const ChartInput& input, const QString& text) {
    return input.textWidth ? input.textWidth(text) : int(text.size()) * 7;
}

// The smallest of 1, 2, 2.5, 5 and 10 times a power of ten that is at least `raw`.
double NiceStep(double raw) {
    // Written as a negated comparison so that NaN is caught too; the logarithm below needs a
    // positive finite number.
    if (!(raw > 0.0) || !std::isfinite(raw))
        return 1.0;
    // For 23 the magnitude is 10; 10 and 20 are too small, so 25 is returned.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // The tolerance keeps a value that is above a nice step only by rounding error from being
        // pushed to the next one.
        if (m * magnitude >= raw * (1.0 - 1e-9))
            return m * magnitude;
    }
    return 10.0 * magnitude;
}

// Counts how often the step must be multiplied by ten to become whole: 0.25 goes to 2.5 and 25, so
// 2 decimals. The limit of six ends the loop for a step that never becomes whole.
int StepDecimals(double step) {
    int decimals = 0;
    double scaled = step;
    while (decimals < 6 && std::abs(scaled - std::round(scaled)) > 1e-6 * std::max(1.0, scaled)) {
        scaled *= 10.0;
        ++decimals;
    }
    return decimals;
}

// A fixed locale, so that numbers in labels and tooltips look the same whatever the system's
// settings. It groups thousands with commas, which is why ChartCsv does not use it.
const QLocale& NumberLocale() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// A comma, quote or line break would otherwise split the field or row. Quotes inside are doubled
// before the outer pair is added: a "b" becomes "a ""b""".
QString CsvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A candidate spacing of date ticks: every `n` days, Mondays, months or years.
struct DateSpacing {
    enum Kind { Days, Weeks, Months, Years } kind;
    // Used as a divisor in IsTick, so it must not be zero.
    int n;
};

// Depends on the calendar date alone, not on the first day shown, so ticks stay on the same dates
// when the range moves.
bool IsTick(const QDate& date, const DateSpacing& spacing) {
    switch (spacing.kind) {
    case DateSpacing::Days:
        return date.toJulianDay() % spacing.n == 0;
    case DateSpacing::Weeks:
        // Julian day numbers divisible by 7 are Mondays, so successive Mondays give successive
        // quotients and n = 2 takes every other one.
        return date.dayOfWeek() == 1 && (date.toJulianDay() / 7) % spacing.n == 0;
    case DateSpacing::Months:
        // Counting from January as zero makes n = 3 give January, April, July and October.
        return date.day() == 1 && (date.month() - 1) % spacing.n == 0;
    case DateSpacing::Years:
        return date.day() == 1 && date.month() == 1 && date.year() % spacing.n == 0;
    }
    return false;
}

QString DateTickText(const QDate& date, const DateSpacing& spacing) {
    switch (spacing.kind) {
    case DateSpacing::Days:
    case DateSpacing::Weeks:
        return date.toString(QStringLiteral("d MMM"));
    case DateSpacing::Months:
        return date.toString(QStringLiteral("MMM yy"));
    case DateSpacing::Years:
        break;
    }
    return date.toString(QStringLiteral("yyyy"));
}

// Places items from left to right in rows and hands back in `bottom` where the next element may
// start.
void LayOutLegend(const ChartInput& input, ChartGeometry& geometry, double& bottom) {
    double x = kPad;
    double y = kPad;
    const double height = input.lineHeight;
    auto add = [&](const QString& name, ChartColor color, SeriesStyle style, bool reference) {
        const double width = kSwatchWidth + kPad + Measure(input, name);
        // The first item of a row is never wrapped, so a name wider than the chart does not leave
        // an empty row above it.
        if (x > kPad && x + width > input.width - kPad) {
            x = kPad;
            y += height + kPad;
        }
        ChartGeometry::LegendItem item;
        item.swatch = QRectF(x, y, kSwatchWidth, height);
        item.label = {QRectF(x + kSwatchWidth + kPad, y, Measure(input, name) + 2, height), name};
        item.color = color;
        item.style = style;
        item.reference = reference;
        geometry.legend.push_back(item);
        x += width + 3 * kPad;
    };
    for (const ChartSeries& series : input.series)
        add(series.name, series.color, series.style, false);
    for (const ChartReference& reference : input.references)
        add(reference.name, reference.color, SeriesStyle::Line, true);
    bottom = geometry.legend.empty() ? kPad : y + height + kPad;
}

// Needs the plot, scale and dayCount already set, because XOf and YOf read them.
void LayOutSeries(const ChartInput& input, ChartGeometry& geometry) {
    const int barSeries =
        int(std::count_if(input.series.begin(), input.series.end(),
                          [](const ChartSeries& s) { return s.style == SeriesStyle::Bars; }));
    const double slot = geometry.plot.width() / std::max(1, input.dayCount);
    // The bar series share 80 % of a day's slot, with 10 % free on each side. With a slot of 30
    // and two series each bar is 12 wide, starting at 3 and 15.
    const double barWidth = std::max(1.0, slot * 0.8 / std::max(1, barSeries));
    // Bars grow from zero, or from the nearest end of the scale if zero is outside it: on a scale
    // of 60 to 80 they start at 60.
    const double base = geometry.YOf(std::clamp(0.0, geometry.scale.min, geometry.scale.max));
    int barIndex = 0;
    for (const ChartSeries& series : input.series) {
        ChartGeometry::DrawnSeries drawn;
        drawn.color = series.color;
        drawn.style = series.style;
        std::vector<QPointF> line;
        const int days = std::min(input.dayCount, int(series.values.size()));
        for (int day = 0; day < days; ++day) {
            const std::optional<double>& value = series.values[size_t(day)];
            if (!value) {
                // A missing day ends the current run unless gaps are bridged: 1, 2, none, 3 gives
                // two lines, or one line of three points. The clear makes the moved-from vector
                // usable again.
                if (!series.bridgeGaps && !line.empty())
                    drawn.lines.push_back(std::move(line)), line.clear();
                continue;
            }
            const QPointF point(geometry.XOf(day), geometry.YOf(*value));
            if (series.style == SeriesStyle::Line)
                line.push_back(point);
            else if (series.style == SeriesStyle::Points)
                drawn.points.push_back(point);
            else {
                const double left =
                    geometry.plot.left() + day * slot + slot * 0.1 + barIndex * barWidth;
                // The min and max keep the rectangle upright for a negative value, whose point
                // lies below the base.
                drawn.bars.emplace_back(QPointF(left, std::min(point.y(), base)),
                                        QPointF(left + barWidth, std::max(point.y(), base)));
            }
        }
        if (!line.empty())
            drawn.lines.push_back(std::move(line));
        // Advances even for a bar series without values, so its place within the slot stays
        // reserved.
        if (series.style == SeriesStyle::Bars)
            ++barIndex;
        geometry.series.push_back(std::move(drawn));
    }
}

} // namespace

// Both ends of the result are multiples of the step and enclose the data. For 62 to 78 with 6
// ticks, the margins give 61.2 to 78.8, 17.6 / 5 is rounded up to a step of 5, and the axis runs
// from 60 to 80 with 5 ticks.
AxisScale NiceScale(double lo, double hi, int maxTicks, bool includeZero) {
    if (lo > hi)
        std::swap(lo, hi);
    // With zero included and all data on one side of it, the axis ends exactly at zero; a margin
    // there would show values of the wrong sign.
    const bool zeroFloor = includeZero && lo >= 0.0;
    const bool zeroCeiling = includeZero && hi <= 0.0;
    if (includeZero) {
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
    }
    const double range = hi - lo;
    // Equal values get room of 1 on each side, except at an end held at zero. If all are zero and
    // zero is included, the scale is the single tick 0, which YOf puts at mid-height.
    if (range <= 0.0) {
        lo = zeroFloor ? lo : lo - 1.0;
        hi = zeroCeiling ? hi : hi + 1.0;
    } else {
        if (!zeroFloor)
            lo -= kMarginShare * range;
        if (!zeroCeiling)
            hi += kMarginShare * range;
    }
    // The step is found by dividing by maxTicks - 1, which must not be zero.
    maxTicks = std::max(2, maxTicks);
    AxisScale scale;
    scale.step = NiceStep((hi - lo) / (maxTicks - 1));
    // Rounding both ends outwards can give too many ticks. For 9 to 41 and 5 ticks, step 10 spans
    // 0 to 50 with 6, so step 20 is taken and gives 4.
    for (;;) {
        // The tolerance avoids an extra step when an end is a multiple but for rounding: 0.6 / 0.2
        // comes out just under 3 and must still floor to 3.
        scale.min = std::floor(lo / scale.step + 1e-9) * scale.step;
        scale.max = std::ceil(hi / scale.step - 1e-9) * scale.step;
        const int count = int(std::llround((scale.max - scale.min) / scale.step)) + 1;
        if (count <= maxTicks)
            break;
        // The factor pushes the request just past the current step; without it NiceStep would
        // return the same step and the loop would not end.
        scale.step = NiceStep(scale.step * 1.01);
    }
    const int count = int(std::llround((scale.max - scale.min) / scale.step)) + 1;
    // Each tick is computed from the minimum rather than from the one before, so rounding errors
    // do not add up.
    for (int i = 0; i < count; ++i)
        scale.ticks.push_back(scale.min + i * scale.step);
    return scale;
}

QString TickText(double value, double step) {
    // Rounding can leave a tiny remainder where the tick is zero, which could print with a minus
    // sign.
    if (std::abs(value) < std::abs(step) * 1e-9)
        value = 0.0;
    return NumberLocale().toString(value, 'f', StepDecimals(step));
}

// Rounds before testing for zero, so that -0.04 with one decimal is shown as 0.0 and not -0.0.
QString FormatTrendValue(double value, int decimals) {
    const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    return NumberLocale().toString(rounded == 0.0 ? 0.0 : rounded, 'f', decimals);
}

// Returns the finest spacing that gives at least one tick and no more than maxTicks. Thirty days
// with room for 6 reject daily and two-day ticks and settle on Mondays.
std::vector<DateTick> DateTicks(const QDate& first, int dayCount, int maxTicks) {
    // The order is the search order, so it must run from fine to coarse.
    static const DateSpacing kSpacings[] = {
        {DateSpacing::Days, 1},   {DateSpacing::Days, 2},   {DateSpacing::Weeks, 1},
        {DateSpacing::Weeks, 2},  {DateSpacing::Months, 1}, {DateSpacing::Months, 2},
        {DateSpacing::Months, 3}, {DateSpacing::Months, 6}, {DateSpacing::Years, 1},
        {DateSpacing::Years, 2},  {DateSpacing::Years, 5},  {DateSpacing::Years, 10},
        {DateSpacing::Years, 20}, {DateSpacing::Years, 50}, {DateSpacing::Years, 100},
    };
    std::vector<DateTick> ticks;
    if (!first.isValid() || dayCount <= 0 || maxTicks <= 0)
        return ticks;
    for (const DateSpacing& spacing : kSpacings) {
        ticks.clear();
        // Stops one tick past the limit, which is enough to reject the spacing.
        for (int day = 0; day < dayCount && int(ticks.size()) <= maxTicks; ++day) {
            const QDate date = first.addDays(day);
            if (IsTick(date, spacing))
                ticks.push_back({day, DateTickText(date, spacing)});
        }
        if (!ticks.empty() && int(ticks.size()) <= maxTicks)
            return ticks;
    }
    // A short range may contain no date that a coarser spacing accepts, so callers must cope with
    // an empty list.
    ticks.clear();
    return ticks;
}

// Gives the middle of the day's slot: seven days on a plot 280 wide have slots of 40, and day 0
// lies 20 from the left.
double ChartGeometry::XOf(double day) const {
    const double slot = plot.width() / std::max(1, dayCount);
    return plot.left() + (day + 0.5) * slot;
}

// Screen y grows downwards, hence the subtraction from the bottom. Values outside the scale are
// not clamped and land outside the plot.
double ChartGeometry::YOf(double value) const {
    const double span = scale.max - scale.min;
    if (span <= 0.0)
        return plot.center().y();
    return plot.bottom() - (value - scale.min) / span * plot.height();
}

int ChartGeometry::DayAt(double x) const {
    if (dayCount <= 0 || x < plot.left() || x >= plot.right())
        return -1;
    const double slot = plot.width() / dayCount;
    // The clamp guards against a quotient rounded up to dayCount just before the right edge.
    return std::clamp(int((x - plot.left()) / slot), 0, dayCount - 1);
}

ChartGeometry LayoutChart(const ChartInput& input) {
    ChartGeometry geometry;
    // A negative count must become zero here: it is converted to an unsigned size below and would
    // turn into a huge one.
    geometry.dayCount = std::max(0, input.dayCount);
    double top = 0.0;
    LayOutLegend(input, geometry, top);
    const double lineHeight = input.lineHeight;
    geometry.unitLabel = {QRectF(kPad, top, Measure(input, input.unit) + 2, lineHeight),
                          input.unit};
    // The top tick's label is centred on the plot's top edge: half a line more keeps it
    // clear of the unit above it.
    const double plotTop = top + 1.5 * lineHeight + kPad;
    // Leaves a line below the plot for the date labels.
    const double plotBottom = input.height - lineHeight - 2 * kPad;

    bool any = false;
    double lo = 0.0;
    double hi = 0.0;
    // The first value sets both ends, so 70 and 72 give a range of 70 to 72 and not one starting
    // at 0.
    auto take = [&](double value) {
        lo = any ? std::min(lo, value) : value;
        hi = any ? std::max(hi, value) : value;
        any = true;
    };
    for (const ChartSeries& series : input.series) {
        const size_t days = std::min(size_t(geometry.dayCount), series.values.size());
        for (size_t day = 0; day < days; ++day) {
            if (series.values[day])
                take(*series.values[day]);
        }
    }
    geometry.empty = !any;
    // Reference values are not looked at yet, so a chart with references but no entries still
    // counts as empty. It keeps its legend and unit but has no scale or ticks.
    if (geometry.empty) {
        geometry.plot = QRectF(QPointF(kPad, plotTop), QPointF(input.width - kPad, plotBottom));
        geometry.emptyText = {geometry.plot, QCoreApplication::translate(
                                                 "ChartGeometry", "No entries in this range.")};
        return geometry;
    }
    for (const ChartReference& reference : input.references) {
        if (reference.widensAxis)
            take(reference.value);
    }
    // Allows two line heights per tick, so labels do not crowd: a plot 200 high with lines of 16
    // gets at most 6.
    const int valueTicks = std::max(2, int((plotBottom - plotTop) / (2.0 * lineHeight)));
    geometry.scale = NiceScale(lo, hi, valueTicks, input.includeZero);
    int labelWidth = 0;
    for (double tick : geometry.scale.ticks)
        labelWidth = std::max(labelWidth, Measure(input, TickText(tick, geometry.scale.step)));
    // The labels can be measured only once the scale is known, so the plot's left edge is settled
    // after its top and bottom.
    const double plotLeft =
        std::max(double(labelWidth) + 2 * kPad, geometry.unitLabel.rect.right() + kPad);
    geometry.plot = QRectF(QPointF(plotLeft, plotTop),
                           QPointF(std::max(plotLeft + 1, input.width - 3 * kPad), plotBottom));

    for (double tick : geometry.scale.ticks) {
        const double y = geometry.YOf(tick);
        geometry.valueTicks.push_back({y,
                                       {QRectF(0, y - lineHeight / 2, plotLeft - kPad, lineHeight),
                                        TickText(tick, geometry.scale.step)}});
    }
    // A sample label plus a gap of 24 stands for the width of any date tick and decides how many
    // fit.
    const int dateTickWidth = Measure(input, QStringLiteral("28 Sep")) + 24;
    const int maxDateTicks = std::max(1, int(geometry.plot.width() / dateTickWidth));
    for (const DateTick& tick : DateTicks(input.first, geometry.dayCount, maxDateTicks)) {
        const double x = geometry.XOf(tick.day);
        const double width = Measure(input, tick.text) + 4;
        geometry.dateTicks.push_back(
            {x, {QRectF(x - width / 2, plotBottom + kPad / 2, width, lineHeight), tick.text}});
    }
    LayOutSeries(input, geometry);
    for (const ChartReference& reference : input.references) {
        // A reference that does not widen the axis may lie outside it; its line is then left out,
        // though the legend and tooltip still name it.
        if (reference.value < geometry.scale.min || reference.value > geometry.scale.max)
            continue;
        const double y = geometry.YOf(reference.value);
        geometry.references.push_back(
            {reference.color, QLineF(geometry.plot.left(), y, geometry.plot.right(), y)});
    }
    return geometry;
}

// DayAt checks the horizontal position and this method the vertical one; outside the plot the text
// is empty.
QString ChartTooltip(const ChartInput& input, const ChartGeometry& geometry, const QPointF& pos) {
    const int day = geometry.DayAt(pos.x());
    if (geometry.empty || day < 0 || pos.y() < geometry.plot.top() ||
        pos.y() > geometry.plot.bottom())
        return QString();
    QStringList lines{input.first.addDays(day).toString(QStringLiteral("ddd d MMM yyyy"))};
    const QString unit = input.unit.isEmpty() ? QString() : QLatin1Char(' ') + input.unit;
    for (const ChartSeries& series : input.series) {
        // A series may be shorter than the range, so the size is tested before the value is read.
        const bool has = size_t(day) < series.values.size() && series.values[size_t(day)];
        lines << series.name + QStringLiteral(": ") +
                     (has ? FormatTrendValue(*series.values[size_t(day)], input.decimals) + unit
                          : QCoreApplication::translate("ChartGeometry", "no entry"));
    }
    for (const ChartReference& reference : input.references)
        lines << reference.name + QStringLiteral(": ") +
                     FormatTrendValue(reference.value, input.decimals) + unit;
    return lines.join(QLatin1Char('\n'));
}

// Writes a row for every day of the range. A missing value becomes an empty field, which keeps the
// columns aligned and tells it apart from zero.
QString ChartCsv(const ChartInput& input) {
    QStringList header{QCoreApplication::translate("ChartGeometry", "Date")};
    for (const ChartSeries& series : input.series)
        header << CsvField(input.unit.isEmpty() ? series.name
                                                : series.name + QStringLiteral(" (") + input.unit +
                                                      QLatin1Char(')'));
    QString text = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    const int decimals = std::max(2, input.decimals);
    for (int day = 0; day < input.dayCount; ++day) {
        QStringList fields{input.first.addDays(day).toString(Qt::ISODate)};
        for (const ChartSeries& series : input.series) {
            const bool has = size_t(day) < series.values.size() && series.values[size_t(day)];
            fields << (has ? QString::number(*series.values[size_t(day)], 'f', decimals)
                           : QString());
        }
        text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text;
}

// Only the height counts, so the label, bar and value of a row all hit it. The gap below a row
// belongs to that row.
int BarListGeometry::RowAt(const QPointF& pos) const {
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (pos.y() >= row.label.rect.top() && pos.y() < row.label.rect.bottom() + kPad)
            return int(i);
    }
    return -1;
}

BarListGeometry LayoutBarList(const std::vector<BarListItem>& items, int width, int lineHeight,
                              const std::function<int(const QString&)>& textWidth) {
    auto measure = [&](const QString& text) {
        return textWidth ? textWidth(text) : int(text.size()) * 7;
    };
    BarListGeometry geometry;
    int labelWidth = 0;
    int valueWidth = 0;
    // Starting at 100 keeps the 100 % mark on the scale even if all items are lower. A largest
    // value of 130 gives a scale to 150, and 320 one to 200.
    double largest = 100.0;
    for (const BarListItem& item : items) {
        labelWidth = std::max(labelWidth, measure(item.label));
        valueWidth = std::max(valueWidth, measure(item.valueText));
        if (item.percent)
            largest = std::max(largest, *item.percent);
    }
    // Far beyond the target a bar says no more than "far beyond": the scale stops at 200 %.
    geometry.scaleMax = std::ceil(std::min(largest, 200.0) / 50.0) * 50.0;
    // The label column is capped at 35 % of the width and the value column at 30 %, so long texts
    // cannot use up the bars' space.
    const double labelRight = std::min(labelWidth + 2 * kPad, width * 0.35);
    const double valueLeft =
        std::max(labelRight + 40, width - std::min(valueWidth + 2 * kPad, width * 0.3));
    const double trackLeft = labelRight + kPad;
    const double trackRight = std::max(trackLeft + 1, valueLeft - kPad);
    // Percentages beyond the scale stop at the track's right end; negative ones are raised to zero
    // by the caller below.
    auto xOf = [&](double percent) {
        return trackLeft +
               (trackRight - trackLeft) * std::min(percent, geometry.scaleMax) / geometry.scaleMax;
    };
    geometry.hundredX = xOf(100.0);
    for (double percent = 0.0; percent <= geometry.scaleMax + 1e-9; percent += 50.0) {
        const QString text = QString::number(int(percent)) + QStringLiteral(" %");
        const double w = measure(text) + 4;
        geometry.ticks.push_back(
            {xOf(percent), {QRectF(xOf(percent) - w / 2, 0, w, lineHeight), text}});
    }
    // RowAt relies on this spacing to find a row, so the two must change together.
    const double rowHeight = lineHeight + kPad;
    double y = lineHeight + 2 * kPad;
    for (const BarListItem& item : items) {
        BarListGeometry::Row row;
        row.label = {QRectF(kPad, y, labelRight - 2 * kPad, lineHeight), item.label};
        row.track = QRectF(QPointF(trackLeft, y + 2), QPointF(trackRight, y + lineHeight - 2));
        // An item without a percentage keeps its track and texts but gets no bar. The comparison
        // uses the unrounded number: 99.9 is below, 100 is not.
        if (item.percent) {
            row.bar = QRectF(row.track.topLeft(),
                             QPointF(xOf(std::max(0.0, *item.percent)), row.track.bottom()));
            row.below = *item.percent < 100.0;
        }
        row.value = {QRectF(valueLeft, y, width - valueLeft - kPad, lineHeight), item.valueText};
        geometry.rows.push_back(row);
        y += rowHeight;
    }
    geometry.height = int(std::ceil(y + kPad));
    return geometry;
}

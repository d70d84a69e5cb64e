#pragma once
// The records of the engine-UI chart: a chart of datasets, each a named list of points.
#include <string>
#include <vector>

class UIChartPoint {
public:
    UIChartPoint(double x, double y) : m_x(x), m_y(y) {}
    UIChartPoint(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}
    double x() const { return m_x; }
    double y() const { return m_y; }
    double z() const { return m_z; }

private:
    double m_x = 0;
    double m_y = 0;
    double m_z = 0;
};

class UIChartData {
public:
    explicit UIChartData(std::string name) : _dataSetName(std::move(name)) {}
    std::string _dataSetName;
    std::vector<UIChartPoint> _points;
};

class UIChart {
public:
    std::vector<UIChartData> dataset;
};

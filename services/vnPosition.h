#pragma once
// vnPosition: one position kept by the location manager, in the location service's
// units (degrees, degrees, metres, metres).
class vnPosition {
public:
    vnPosition(float latitude, float longitude, float altitude, float horizontalAccuracy)
        : m_latitude(latitude), m_longitude(longitude), m_altitude(altitude), m_horizontalAccuracy(horizontalAccuracy) {
    }

    float Latitude() const { return m_latitude; }
    void set_Latitude(float v) { m_latitude = v; }
    float Longitude() const { return m_longitude; }
    void set_Longitude(float v) { m_longitude = v; }
    float Altitude() const { return m_altitude; }
    void set_Altitude(float v) { m_altitude = v; }
    float HorizontalAccuracy() const { return m_horizontalAccuracy; }
    void set_HorizontalAccuracy(float v) { m_horizontalAccuracy = v; }

private:
    float m_latitude;
    float m_longitude;
    float m_altitude;
    float m_horizontalAccuracy;
};

#pragma once
// BaseModel: the common base of the key-pad and list-view models, so that the "more"
// part of a multimedia device can be either (tell them apart with dynamic_cast).
class BaseModel {
public:
    BaseModel() = default;
    BaseModel(const BaseModel&) = default;
    BaseModel& operator=(const BaseModel&) = default;
    BaseModel(BaseModel&&) = default;
    BaseModel& operator=(BaseModel&&) = default;
    virtual ~BaseModel() = default;
};

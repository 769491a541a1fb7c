#pragma once
// The motor of a pump's motor record, and the pump curve as the pump really
// runs with that motor: slower as the motor's load grows.
class TDataSet;
class TFuncCharData;
class TMotorElektr;
class TPompa;
class TSZCharDataCopy;

// The motor that the current row of the pump's motor table names; nullptr
// when anything is missing. Reference count 0: the caller takes a reference.
TMotorElektr* GetPompaMotor(TPompa* pompa);
// The motor of a motor record (fields PROD and ID_NAZWA) from the motor
// database of maker PROD; nullptr when anything is missing.
TMotorElektr* FindMotorOfMRecord(TDataSet* dataSet);

// Fills copy with charData moved, point by point, to the speed the motor
// turns at under that point's load (affinity laws: Q ~ n, H ~ n^2,
// P ~ n^3). Raises Exception when a point cannot be computed or the motor
// has no speed curve (copy is then untouched).
void ScaleCharToMotorSpeed(TSZCharDataCopy* copy, TFuncCharData* charData, const TMotorElektr* motor);

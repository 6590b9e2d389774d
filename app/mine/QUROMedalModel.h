#pragma once

#include "mine/MedalModel.h"
#include "network/ServiceResult.h"

// Medal requests on the layout host. Stateless.
class QUROMedalModel
{
public:
    ServiceFuture<std::shared_ptr<const MedalModel>> getMedals() const;
    // Wears the medal numbered `seq` (0 when the medal has none).
    ServiceFuture<Done> updateMedalWear(qint64 seq) const;
};

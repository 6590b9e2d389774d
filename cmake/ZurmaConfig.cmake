# Compiled-in service configuration. Defaults point at the local service on
# loopback; the release preset sets placeholder https hosts that a
# distributor replaces. The hosts (never the salt) can be overridden at start
# (README, "Service hosts").
set(ZURMA_API_BASE_URL "http://127.0.0.1:18080" CACHE STRING "Main API host")
set(ZURMA_LAYOUT_API_BASE_URL "http://127.0.0.1:18080" CACHE STRING "Catalogue host")
set(ZURMA_LOG_BEACON_URL "http://127.0.0.1:18080/log/s.gif?" CACHE STRING "Statistics beacon")
set(ZURMA_MALL_WEB_BASE_URL "http://127.0.0.1:18080/mall/" CACHE STRING "Mall web pages")
set(ZURMA_H5_WEB_BASE_URL "http://127.0.0.1:18080/h5/" CACHE STRING "VIP purchase web pages")
set(ZURMA_ROUTE_HOST "zurmatv.app" CACHE STRING "Host part of route URIs")
set(ZURMA_SIGN_SALT "Zt7#qLm2Vx9!pR4k" CACHE STRING "Request sign salt (16 ASCII characters)")
set(ZURMA_DEFAULT_AVATAR_URL "http://127.0.0.1:18080/media/avatar/default.png" CACHE STRING "Default avatar")
set(ZURMA_APP_DOWNLOAD_URL "http://127.0.0.1:18080/download" CACHE STRING "App download page")

/*
 * Defines the static map loading delegates that listeners and broadcasters share.
 */
#include "Objects/CoreUObjectDelegates.h"

TMulticastDelegate<const FString&> FCoreUObjectDelegates::PreLoadMap;
TMulticastDelegate<UWorld*> FCoreUObjectDelegates::PostLoadMapWithWorld;

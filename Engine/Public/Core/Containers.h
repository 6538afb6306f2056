/*
 * Gives the standard vector, map, set and smart pointers the engine's method names and signed
 * 32-bit counts. The containers derive publicly from the standard classes, so both interfaces act
 * on the same storage and range-for and standard algorithms work directly. Searches in an array
 * report a miss as INDEX_NONE, searches in a map as a null pointer. The smart pointers are plain
 * aliases, and an object handed out with shared references to itself must first be owned by one.
 */
#pragma once
// Thin engine containers over the standard ones. Maps and sets keep their keys
// in sorted order, so walking them is the same on every run.
#include "Core/Types.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

template <typename T>
class TArray : public std::vector<T>
{
public:
	using Base = std::vector<T>;
	using Base::Base;
	TArray() = default;
	TArray(const Base& V) : Base(V) {}
	TArray(Base&& V) : Base(std::move(V)) {}

	int32 Num() const { return int32(this->size()); }
	bool IsEmpty() const { return this->empty(); }
	// The access operators inherited from std::vector check nothing, so an index from outside has
	// to pass this test first.
	bool IsValidIndex(int32 I) const { return I >= 0 && I < Num(); }
	int32 Add(const T& V) { this->push_back(V); return Num() - 1; }
	int32 Add(T&& V) { this->push_back(std::move(V)); return Num() - 1; }
	template <typename... A> int32 Emplace(A&&... Args) { this->emplace_back(std::forward<A>(Args)...); return Num() - 1; }
	template <typename... A> T& Emplace_GetRef(A&&... Args) { return this->emplace_back(std::forward<A>(Args)...); }
	// Linear search before adding: a value already present keeps its place and its index is
	// returned.
	int32 AddUnique(const T& V) { int32 I = Find(V); return I != INDEX_NONE ? I : Add(V); }
	// Returns the index of the first new element: with 3 present, AddDefaulted(2) returns 3 and
	// leaves 5.
	int32 AddDefaulted(int32 N = 1) { int32 I = Num(); this->resize(size_t(I + N)); return I; }
	void Append(const TArray& O) { this->insert(this->end(), O.begin(), O.end()); }
	void Reset() { this->clear(); }
	void Empty(int32 Reserva = 0) { this->clear(); if (Reserva > 0) this->reserve(size_t(Reserva)); }
	void Reserve(int32 N) { this->reserve(size_t(N)); }
	void SetNum(int32 N) { this->resize(size_t(N)); }
	// Overwrites the elements already there as well, where SetNum keeps those that still fit.
	void SetNumZeroed(int32 N) { this->assign(size_t(N), T{}); }
	T* GetData() { return this->data(); }
	const T* GetData() const { return this->data(); }
	// Desde counts back from the end, 0 being the last element; it must be below Num(), so the
	// array can't be empty.
	T& Last(int32 Desde = 0) { return (*this)[size_t(Num() - 1 - Desde)]; }
	const T& Last(int32 Desde = 0) const { return (*this)[size_t(Num() - 1 - Desde)]; }
	// Needs a non-empty array. The value is moved out before its slot is destroyed.
	T Pop() { T V = std::move(this->back()); this->pop_back(); return V; }
	void RemoveAt(int32 I, int32 N = 1) { this->erase(this->begin() + I, this->begin() + I + N); }
	void Insert(const T& V, int32 I) { this->insert(this->begin() + I, V); }
	int32 Remove(const T& V)
	{
		// std::remove only shifts the kept elements forward, in order; the erase below cuts the
		// leftover tail. Removing 1 from {1, 2, 1, 3} leaves {2, 3} and returns 2.
		auto Fin = std::remove(this->begin(), this->end(), V);
		int32 N = int32(this->end() - Fin);
		this->erase(Fin, this->end());
		return N;
	}
	int32 Find(const T& V) const
	{
		auto It = std::find(this->begin(), this->end(), V);
		return It == this->end() ? INDEX_NONE : int32(It - this->begin());
	}
	bool Contains(const T& V) const { return Find(V) != INDEX_NONE; }
	template <typename P> int32 IndexOfByPredicate(P Pred) const
	{
		auto It = std::find_if(this->begin(), this->end(), Pred);
		return It == this->end() ? INDEX_NONE : int32(It - this->begin());
	}
	template <typename P> void StableSort(P Pred) { std::stable_sort(this->begin(), this->end(), Pred); }
};

template <typename K, typename V>
class TMap : public std::map<K, V>
{
public:
	using Base = std::map<K, V>;
	using Base::Base;
	int32 Num() const { return int32(this->size()); }
	bool IsEmpty() const { return this->empty(); }
	// Replaces the value when the key exists. The reference stays good while other keys come and
	// go, since map nodes don't move.
	V& Add(const K& Clave, V Valor) { return this->insert_or_assign(Clave, std::move(Valor)).first->second; }
	// A missing key is inserted with a value-initialised V (0 for numbers), so use Find for a
	// lookup that must not change the map.
	V& FindOrAdd(const K& Clave) { return (*this)[Clave]; }
	V* Find(const K& Clave) { auto It = this->find(Clave); return It == this->end() ? nullptr : &It->second; }
	const V* Find(const K& Clave) const { auto It = this->find(Clave); return It == this->end() ? nullptr : &It->second; }
	bool Contains(const K& Clave) const { return this->count(Clave) != 0; }
	int32 Remove(const K& Clave) { return int32(this->erase(Clave)); }
	void Reset() { this->clear(); }
	void Empty() { this->clear(); }
};

template <typename T>
class TSet : public std::set<T>
{
public:
	using Base = std::set<T>;
	using Base::Base;
	int32 Num() const { return int32(this->size()); }
	bool IsEmpty() const { return this->empty(); }
	void Add(const T& V) { this->insert(V); }
	bool Contains(const T& V) const { return this->count(V) != 0; }
	int32 Remove(const T& V) { return int32(this->erase(V)); }
	void Reset() { this->clear(); }
	void Empty() { this->clear(); }
};

template <typename T> using TSharedPtr = std::shared_ptr<T>;
// The same type as TSharedPtr, so the compiler does not stop one from being null.
template <typename T> using TSharedRef = std::shared_ptr<T>;
template <typename T> using TWeakPtr = std::weak_ptr<T>;
template <typename T> using TUniquePtr = std::unique_ptr<T>;
template <typename T, typename... A> std::shared_ptr<T> MakeShared(A&&... Args) { return std::make_shared<T>(std::forward<A>(Args)...); }
template <typename T, typename... A> std::unique_ptr<T> MakeUnique(A&&... Args) { return std::make_unique<T>(std::forward<A>(Args)...); }
// An object made shared that can hand out shared references to itself.
template <typename T> class TSharedFromThis : public std::enable_shared_from_this<T>
{
public:
	// Works only once a shared pointer owns the object: called in its constructor or on a stack
	// object, it throws std::bad_weak_ptr.
	TSharedRef<T> AsShared() { return this->shared_from_this(); }
};

#pragma once
// Building polylines vertex by vertex in the drawing tests.
#include "dxf/DXFDraws.h"

#include <memory>

// Appends a vertex at (x, y) to the polyline.
inline TDXFVertex* AddVertex(TDXFPolyline& polyline, double x, double y)
{
    auto vertex = std::make_unique<TDXFVertex>(polyline.Container);
    vertex->LayerName = polyline.LayerName;
    vertex->SetX(1, x);
    vertex->SetY(1, y);
    TDXFVertex* result = vertex.get();
    polyline.Vertices.Add(new TDXFVertexNode(std::move(vertex)));
    return result;
}

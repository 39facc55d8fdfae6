#pragma once

// The ZUF import window. What it holds so far: the batch code of the
// current run and its record writers, one method per data record code, each
// storing one data line through the writer table (GravadoresZuf.h) into the
// sink the run gives it. A writer never shows anything: it gives back the
// row it stored or its failure, which the run logs.

#include "imports/zuf/GravadoresZuf.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class SinkLinhasZuf;

class TFrImportaZufApl : public QDialog {
    Q_OBJECT
public:
    explicit TFrImportaZufApl(QWidget* parent = nullptr);
    ~TFrImportaZufApl() override;

    // The decimal text of the current batch's CODIGO, written into
    // CODIGOIMP of every row; empty until a batch is registered.
    QString CodigoImp;
    // Where the writers store (the run's sink); without one they fail.
    void AtribuiDestino(SinkLinhasZuf* destino) { destino_ = destino; }
    SinkLinhasZuf* Destino() const { return destino_; }

    // The record writers. Seven of them store nothing (2062, 2082, 2162,
    // 2172, 2212, 2272, 2532).
    GravacaoZuf AtribuiContribInscrito(const QStringList& campos);  // 2012
    GravacaoZuf AtribuiContador(const QStringList& campos);  // 2022
    GravacaoZuf AtribuiContadorEmp(const QStringList& campos);  // 2032
    GravacaoZuf AtribuiResponsavel(const QStringList& campos);  // 2042
    GravacaoZuf AtribuiRespOutrasEmp(const QStringList& campos);  // 2052
    GravacaoZuf AtribuiEstabEspecial(const QStringList& campos);  // 2062
    GravacaoZuf AtribuiEditalContrib(const QStringList& campos);  // 2072
    GravacaoZuf AtribuiAudipDocto(const QStringList& campos);  // 2082
    GravacaoZuf AtribuiAidf(const QStringList& campos);  // 2122
    GravacaoZuf AtribuiAidfDocto(const QStringList& campos);  // 2132
    GravacaoZuf AtribuiAidfHist(const QStringList& campos);  // 2142
    GravacaoZuf AtribuiAidfDoctoHist(const QStringList& campos);  // 2152
    GravacaoZuf AtribuiCpt(const QStringList& campos);  // 2162
    GravacaoZuf EcfContribCredenciado(const QStringList& campos);  // 2172
    GravacaoZuf EcfEquip(const QStringList& campos);  // 2182
    GravacaoZuf EcfEquipContrib(const QStringList& campos);  // 2192
    GravacaoZuf EcfAtestInterv(const QStringList& campos);  // 2202
    GravacaoZuf AtribuiAtendEquipEcf(const QStringList& campos);  // 2212
    GravacaoZuf AtribuiClasseEquipEcf(const QStringList& campos);  // 2222
    GravacaoZuf AtribuiMarcaEquipEcf(const QStringList& campos);  // 2232
    GravacaoZuf AtribuiVersaoTipoEquipEcf(const QStringList& campos);  // 2242
    GravacaoZuf AtribuiModeloEquipEcf(const QStringList& campos);  // 2252
    GravacaoZuf ArrecPorteInspetSubseg(const QStringList& campos);  // 2262
    GravacaoZuf AtribuiAutoInfracao(const QStringList& campos);  // 2272
    GravacaoZuf AiDeParcelamento(const QStringList& campos);  // 2312
    GravacaoZuf AtribuiServidor(const QStringList& campos);  // 2322
    GravacaoZuf AiDeOcorrParcelam(const QStringList& campos);  // 2422
    GravacaoZuf MotivoSuspExigib(const QStringList& campos);  // 2432
    GravacaoZuf Parcelamentos(const QStringList& campos);  // 2472
    GravacaoZuf ParcelamParcelasPgtos(const QStringList& campos);  // 2482
    GravacaoZuf ParcelamParcelas(const QStringList& campos);  // 2492
    GravacaoZuf RecursoAutoDistrib(const QStringList& campos);  // 2532
    GravacaoZuf ZufCadSituacaoAuto(const QStringList& campos);  // 2542
    GravacaoZuf ContribGrupoReceita(const QStringList& campos);  // 2682
    GravacaoZuf ContribReceita(const QStringList& campos);  // 2692
    GravacaoZuf ArrecContribPgm(const QStringList& campos);  // 2702
    GravacaoZuf DaeHistorico(const QStringList& campos);  // 2712
    GravacaoZuf AtribuiDae(const QStringList& campos);  // 2722
    GravacaoZuf AtribuiIcmsNormal(const QStringList& campos);  // 21142
    GravacaoZuf AtribuiIcmsAntecip(const QStringList& campos);  // 21152

private:
    GravacaoZuf Grava(const char* codigo, const QStringList& campos);

    SinkLinhasZuf* destino_ = nullptr;
};

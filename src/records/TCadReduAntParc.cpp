/*
 * Loads one monthly reduction row and renders it as text. CarregaDoDataSet fills the fields and
 * sets Ok, LinhasTexto writes lines only when Ok is true, and Texto joins them for Mostra.
 */
#include "records/TCadReduAntParc.h"

#include "fb/Query.h"
#include "text/ValueText.h"
#include "ui/Dialogs.h"

bool TCadReduAntParc::CarregaDoDataSet(const fb::Query& dataset) {
    Limpa();
    Codigo = dataset.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    CodEstab = dataset.FieldByName(QStringLiteral("CODESTAB")).AsString();
    Descricao = dataset.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    PerApuAno = dataset.FieldByName(QStringLiteral("PER_APU_ANO")).AsInteger();
    PerApuMes = dataset.FieldByName(QStringLiteral("PER_APU_MES")).AsInteger();
    PercentRedu = dataset.FieldByName(QStringLiteral("PERCENT_REDU")).AsFloat();
    Controle = dataset.FieldByName(QStringLiteral("CONTROLE")).AsInteger();
    // Set last: Limpa has already made it false, so a load interrupted by an exception leaves a
    // record that LinhasTexto treats as empty.
    Ok = true;
    return Ok;
}

bool TCadReduAntParc::LinhasTexto(QStringList& lista) const {
    lista.clear();
    if (Ok) {
        lista << QStringLiteral("CODIGO: ") + QString::number(Codigo) << QStringLiteral("CODESTAB: ") + CodEstab
              << QStringLiteral("DESCRICAO: ") + Descricao << QStringLiteral("PER_APU_ANO: ") + QString::number(PerApuAno)
              << QStringLiteral("PER_APU_MES: ") + QString::number(PerApuMes)
              << QStringLiteral("PERCENT_REDU: ") + text::FloatToStr(PercentRedu)
              << QStringLiteral("CONTROLE: ") + QString::number(Controle);
    }
    // The list was cleared on entry, so this is true exactly when Ok was.
    return !lista.isEmpty();
}

QString TCadReduAntParc::Texto() const {
    QStringList l;
    // When not Ok the list stays empty and the joined text is an empty string.
    LinhasTexto(l);
    return l.join(QLatin1Char('\n'));
}

void TCadReduAntParc::Mostra() const { ui::ShowMessage(Texto()); }

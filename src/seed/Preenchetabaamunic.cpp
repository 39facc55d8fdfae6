#include "seed/Preenchetabaamunic.h"

#include <QHash>

#include <algorithm>

#include "records/Geralbrevanton.h"
#include "common/ArquivoPreenche.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/Geralbrevanton_4.h"
#include "seed/RotinasSemente.h"
#include "text/Citacao.h"

namespace Preenchetabaamunic {

namespace {

// A whole number of digits only (no sign, no blanks), within int.
bool Inteiro(const QString& campo, int& valor) {
    if (campo.isEmpty() || campo.size() > 9) return false;
    for (QChar c : campo)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    valor = campo.toInt();
    return true;
}

bool Uf(const QString& campo) {
    return campo.size() == 2 && campo.at(0) >= QLatin1Char('A') && campo.at(0) <= QLatin1Char('Z') &&
           campo.at(1) >= QLatin1Char('A') && campo.at(1) <= QLatin1Char('Z');
}

}  // namespace

QString ArquivoMunicipios() { return Geralbrevanton::ArquivoSemente(QStringLiteral("PreencheTabelas"), ArqMunicipios); }

void PreencheTabAaMunicTexto(QStringList& lista, const QString& arquivo, QString* semFim, int* maiorCodigo) {
    if (!Rotinasgerais::ExisteArquivo(arquivo))
        throw Rotinasgerais::Erro(QStringLiteral("arquivo de municípios não encontrado: ") + arquivo);
    const ArquivoPreenche lido(arquivo, QStringLiteral("arquivo de municípios"));

    // The table name is the register's own, whatever the shared names hold.
    const QString tabela = QStringLiteral("AA_010CAD_MUNIC");
    const QString inicio = QStringLiteral("insert into ") + tabela +
                           QStringLiteral(" ( CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF ) VALUES ( ");
    QStringList novas;
    QHash<int, int> linhaDoCodigo;
    int maior = 0;
    for (qsizetype i = 0; i < lido.Linhas().size(); ++i) {
        // Every field of a line is checked, so a last line cut short fails
        // a check; its refusal then says the file may have been cut. A last
        // line without its end that passes them is whole.
        const auto recusa = [&](const QString& motivo) { lido.Recusa(i, motivo); };
        QStringList campos = lido.Linhas().at(i).split(QLatin1Char(';'));
        if (campos.size() != 4) recusa(QStringLiteral("esperados 4 campos (CODIGO;NOME;COD_SEFAZ;UF)"));
        for (QString& c : campos) c = c.trimmed();
        int codigo = 0, codSefaz = 0;
        if (!Inteiro(campos.at(0), codigo) || codigo <= 0) recusa(QStringLiteral("CODIGO inválido: ") + text::Cita(campos.at(0)));
        if (const int anterior = linhaDoCodigo.value(codigo); anterior != 0)
            recusa(QStringLiteral("CODIGO ") + QString::number(codigo) + QStringLiteral(" repetido (linha ") +
                   QString::number(anterior) + QStringLiteral(")"));
        linhaDoCodigo.insert(codigo, lido.Numero(i));
        maior = std::max(maior, codigo);
        const QString& nome = campos.at(1);
        if (nome.isEmpty() || nome.size() > 200) recusa(QStringLiteral("NOME vazio ou com mais de 200 caracteres"));
        if (!Inteiro(campos.at(2), codSefaz)) recusa(QStringLiteral("COD_SEFAZ inválido: ") + text::Cita(campos.at(2)));
        if (!Uf(campos.at(3))) recusa(QStringLiteral("UF inválida: ") + text::Cita(campos.at(3)));
        novas << inicio + QString::number(codigo) + QStringLiteral(",'") + RotinasSemente::DentroDeAspas(nome) +
                     QStringLiteral("',NULL,") + QString::number(codSefaz) + QStringLiteral(",'") + campos.at(3) +
                     QStringLiteral("' )");
    }
    lista << novas;
    if (maiorCodigo) *maiorCodigo = maior;
    // A last line without its end that passed every check is kept, and named.
    if (semFim) *semFim = lido.Aviso();
}

void PreencheTabAaMunicTexto(QStringList& lista) { PreencheTabAaMunicTexto(lista, ArquivoMunicipios()); }

}  // namespace Preenchetabaamunic

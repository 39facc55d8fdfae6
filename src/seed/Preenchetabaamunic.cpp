#include "seed/Preenchetabaamunic.h"

#include <QFile>
#include <QHash>

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/Geralbrevanton_4.h"
#include "seed/RotinasSemente.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"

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

void PreencheTabAaMunicTexto(QStringList& lista, const QString& arquivo, QString* semFim) {
    QFile f(arquivo);
    if (!f.exists()) throw Rotinasgerais::Erro(QStringLiteral("arquivo de municípios não encontrado: ") + arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Rotinasgerais::Erro(QStringLiteral("arquivo de municípios não pode ser lido: ") + arquivo);
    const QByteArray conteudo = f.readAll();
    f.close();

    // The table name is the register's own, whatever the shared names hold.
    const QString tabela = QStringLiteral("AA_010CAD_MUNIC");
    const QString inicio = QStringLiteral("insert into ") + tabela +
                           QStringLiteral(" ( CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF ) VALUES ( ");
    QStringList novas;
    QHash<int, int> linhaDoCodigo;
    int numero = 0;
    const text::TextoLido lido = text::SeparaLinhas(conteudo);
    const QList<QByteArray>& linhas = lido.Linhas;
    const bool ultimaSemFim = lido.Relatorio.UltimaSemFim() > 0;
    for (const QByteArray& bruta : linhas) {
        ++numero;
        // Every field of a line is checked, so a last line cut short fails
        // a check; its refusal then says the file may have been cut. A last
        // line without its end that passes them is whole.
        const auto recusa = [&](const QString& motivo) {
            QString t = QStringLiteral("arquivo de municípios ") + arquivo + QStringLiteral(", linha ") +
                        QString::number(numero) + QStringLiteral(": ") + motivo;
            if (ultimaSemFim && numero == linhas.size()) t += QLatin1Char('\n') + text::AvisoUltimaLinhaSemFim(numero);
            throw Rotinasgerais::Erro(t);
        };
        // A NUL would go into the statement's text as it stands.
        if (const QString nul = Rotinasgerais::ByteNulDaLinha(bruta); !nul.isEmpty()) recusa(nul);
        const QString linha = text::Cp1252::decode(bruta);
        if (linha.trimmed().isEmpty()) continue;
        QStringList campos = linha.split(QLatin1Char(';'));
        if (campos.size() != 4) recusa(QStringLiteral("esperados 4 campos (CODIGO;NOME;COD_SEFAZ;UF)"));
        for (QString& c : campos) c = c.trimmed();
        int codigo = 0, codSefaz = 0;
        if (!Inteiro(campos.at(0), codigo) || codigo <= 0) recusa(QStringLiteral("CODIGO inválido: ") + text::Cita(campos.at(0)));
        if (const int anterior = linhaDoCodigo.value(codigo); anterior != 0)
            recusa(QStringLiteral("CODIGO ") + QString::number(codigo) + QStringLiteral(" repetido (linha ") +
                   QString::number(anterior) + QStringLiteral(")"));
        linhaDoCodigo.insert(codigo, numero);
        const QString& nome = campos.at(1);
        if (nome.isEmpty() || nome.size() > 200) recusa(QStringLiteral("NOME vazio ou com mais de 200 caracteres"));
        if (!Inteiro(campos.at(2), codSefaz)) recusa(QStringLiteral("COD_SEFAZ inválido: ") + text::Cita(campos.at(2)));
        if (!Uf(campos.at(3))) recusa(QStringLiteral("UF inválida: ") + text::Cita(campos.at(3)));
        novas << inicio + QString::number(codigo) + QStringLiteral(",'") + RotinasSemente::DentroDeAspas(nome) +
                     QStringLiteral("',NULL,") + QString::number(codSefaz) + QStringLiteral(",'") + campos.at(3) +
                     QStringLiteral("' )");
    }
    lista << novas;
    // A last line without its end that passed every check is kept, and named.
    if (semFim)
        *semFim = ultimaSemFim ? QStringLiteral("arquivo de municípios ") + arquivo + QStringLiteral(": ") +
                                     text::AvisoUltimaLinhaSemFim(lido.Relatorio.UltimaSemFim())
                               : QString();
}

void PreencheTabAaMunicTexto(QStringList& lista) { PreencheTabAaMunicTexto(lista, ArquivoMunicipios()); }

}  // namespace Preenchetabaamunic

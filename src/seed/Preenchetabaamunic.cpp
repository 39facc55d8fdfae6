/*
 * Turns the municipality file into INSERT statements, all or nothing. Le reads the file through
 * the layout of Leiaute, adds its own checks to the reader's refusals and hands out rows only when
 * no line was refused. PreencheTabAaMunicTexto then looks for repeated codes and, once the whole
 * file is accepted, builds one statement per row. Le also serves an entry registered with the
 * delimited imports, which reports the rows read and builds no statements.
 */
#include "seed/Preenchetabaamunic.h"

#include "common/SiglasUf.h"

#include <QHash>

#include <algorithm>

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/Geralbrevanton_4.h"
#include "seed/RotinasSemente.h"
#include "text/Citacao.h"
#include "text/LeitorRegistros.h"

namespace Preenchetabaamunic {

namespace {

// Built once, on the first call. Le addresses the fields by their position here (0 to 3), so
// moving one means changing Le and the sample line of the import entry as well.
const text::LeiauteRegistros& Leiaute() {
    static const text::LeiauteRegistros l = [] {
        text::LeiauteRegistros r;
        r.campos = {text::CampoCodigo(QStringLiteral("CODIGO"), 0), text::CampoTexto(QStringLiteral("NOME"), 200),
                    text::CampoCodigo(QStringLiteral("COD_SEFAZ"), 0),
                    text::CampoPalavra(QStringLiteral("UF"), SiglasUf())};
        return r;
    }();
    return l;
}

// A state of the list in capitals, as the register keeps it.
bool Uf(const QString& campo) { return campo == campo.toUpper(); }

// linha keeps the line number in the file, so that a repeated code can still be reported by line
// after the reading is over.
struct Municipio {
    int linha = 0;
    qint64 codigo = 0;
    QString nome;
    qint64 sefaz = 0;
    QString uf;
};

// The municipalities of the file, every line checked by its fields: raises
// the refusal of every bad line, the file named, nothing handed out.
QList<Municipio> Le(const QString& arquivo, QString& aviso) {
    const QString rotulo = QStringLiteral("arquivo de municípios ") + arquivo;
    if (!Rotinasgerais::ExisteArquivo(arquivo))
        throw Rotinasgerais::Erro(QStringLiteral("arquivo de municípios não encontrado: ") + arquivo);
    text::RegistrosLidos lido;
    QString erro;
    if (!text::LeArquivoRegistros(arquivo, Leiaute(), lido, &erro))
        throw Rotinasgerais::Erro(rotulo + QStringLiteral(" não pode ser lido: ") + erro);
    // Starts from the reader's own refusals, so that one error covers these and the ones found
    // below.
    QStringList recusas = lido.Recusas;
    const int semFim = lido.Relatorio.UltimaSemFim();
    // campo counts from 0 and the message from 1: campo 3 is shown as "campo 4 (UF)". The note on
    // a missing line end is added only to the line that lacks it.
    const auto recusa = [&](const text::Registro& r, int campo, const QString& motivo) {
        recusas << QStringLiteral("linha ") + QString::number(r.Linha()) + QStringLiteral(": campo ") +
                       QString::number(campo + 1) + QStringLiteral(" (") + Leiaute().campos.at(campo).nome +
                       QStringLiteral("): ") + motivo +
                       (r.Linha() == semFim ? QLatin1Char('\n') + text::AvisoUltimaLinhaSemFim(semFim) : QString());
    };
    QList<Municipio> lidos;
    for (const text::Registro& r : std::as_const(lido.Registros)) {
        const Municipio m{r.Linha(), r.Numero(0), r.Texto(1).trimmed(), r.Numero(2), r.Texto(3).trimmed()};
        // The register's codes are whole numbers of the database's integer.
        if (m.codigo <= 0 || m.codigo > 2147483647) {
            recusa(r, 0, QStringLiteral("'") + text::Cita(r.Texto(0).trimmed()) +
                             QStringLiteral("' não é um código de 1 a 2147483647"));
            // One refusal per record from these checks: the later fields are not looked at once
            // one fails.
            continue;
        }
        // Only the upper bound is tested here: 2147483647 passes and 2147483648 is refused.
        if (m.sefaz > 2147483647) {
            recusa(r, 2, QStringLiteral("'") + text::Cita(r.Texto(2).trimmed()) +
                             QStringLiteral("' não é um código até 2147483647"));
            continue;
        }
        if (!Uf(m.uf)) {
            recusa(r, 3, QStringLiteral("'") + text::Cita(m.uf) + QStringLiteral("' não está em maiúsculas"));
            continue;
        }
        lidos << m;
    }
    if (!recusas.isEmpty())
        throw Rotinasgerais::Erro(rotulo + QStringLiteral(" recusado, nada foi lido:\n") + text::ResumoRecusas(recusas));
    QStringList avisos;
    for (const QString& a : std::as_const(lido.Avisos)) avisos << rotulo + QStringLiteral(": ") + a;
    aviso = avisos.join(QLatin1Char('\n'));
    return lidos;
}

// The list in the list of imports of delimited files.
const bool kImportacao = [] {
    // Runs during static initialisation, as the initialiser of kImportacao, so the entry is
    // registered without a call from elsewhere.
    text::ImportacaoDelimitada i;
    i.nome = QStringLiteral("municípios das auditorias: AA_010CAD_MUNIC.txt");
    i.leiaute = Leiaute();
    // Windows-1252 bytes: \xC1 is Á, and the escape ends there because S is not a hexadecimal
    // digit. gravadoBom is the same row as the loop over lidos writes it, with "|" between the
    // fields.
    i.linhaBoa = "1;ABADIA DE GOI\xC1S;50;GO";
    i.gravadoBom = QStringLiteral("1|ABADIA DE GOIÁS|50|GO");
    i.importa = text::ImportaRecusando<Rotinasgerais::Erro>(
        [](const QString& arquivo, text::ResultadoImportacao& r) {
            QString aviso;
            const QList<Municipio> lidos = Le(arquivo, aviso);
            // A file without rows raises no error, but it does not count as accepted.
            r.aceito = !lidos.isEmpty();
            r.mensagem = QString::number(lidos.size()) + QStringLiteral(" município(s) lido(s)") +
                         (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso);
            for (const Municipio& m : lidos)
                r.gravados << QString::number(m.codigo) + QLatin1Char('|') + m.nome + QLatin1Char('|') +
                                  QString::number(m.sefaz) + QLatin1Char('|') + m.uf;
        },
        [](const Rotinasgerais::Erro& e) { return e.message(); });
    return text::RegistraImportacao(i);
}();

}  // namespace

QString ArquivoMunicipios() { return Geralbrevanton::ArquivoSemente(QStringLiteral("PreencheTabelas"), ArqMunicipios); }

void PreencheTabAaMunicTexto(QStringList& lista, const QString& arquivo, QString* semFim, int* maiorCodigo) {
    QString aviso;
    const QList<Municipio> lidos = Le(arquivo, aviso);
    // The register's key: a code once in the file.
    QStringList repetidos;
    QHash<qint64, int> linhaDoCodigo;
    for (const Municipio& m : lidos) {
        if (const int anterior = linhaDoCodigo.value(m.codigo); anterior != 0)
            repetidos << QStringLiteral("linha ") + QString::number(m.linha) + QStringLiteral(": campo 1 (CODIGO): ") +
                             QString::number(m.codigo) + QStringLiteral(" repetido (linha ") + QString::number(anterior) +
                             QLatin1Char(')');
        else
            linhaDoCodigo.insert(m.codigo, m.linha);
    }
    if (!repetidos.isEmpty())
        throw Rotinasgerais::Erro(QStringLiteral("arquivo de municípios ") + arquivo +
                                  QStringLiteral(" recusado, nada foi lido:\n") + text::ResumoRecusas(repetidos));
    // The table name is the register's own, whatever the shared names hold.
    const QString tabela = QStringLiteral("AA_010CAD_MUNIC");
    const QString inicio = QStringLiteral("insert into ") + tabela +
                           QStringLiteral(" ( CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF ) VALUES ( ");
    qint64 maior = 0;
    for (const Municipio& m : lidos) {
        maior = std::max(maior, m.codigo);
        // Reached only after all checks, so a refusal leaves lista untouched. The name is free
        // text and needs its apostrophes doubled (D'OESTE becomes D''OESTE); the UF has already
        // passed the list of states.
        lista << inicio + QString::number(m.codigo) + QStringLiteral(",'") + RotinasSemente::DentroDeAspas(m.nome) +
                     QStringLiteral("',NULL,") + QString::number(m.sefaz) + QStringLiteral(",'") + m.uf +
                     QStringLiteral("' )");
    }
    // The cast cannot overflow, since Le refuses codes above 2147483647.
    if (maiorCodigo) *maiorCodigo = int(maior);
    // What the reading found (a last line without its end that passed every
    // check, lines written in UTF-8), the file named.
    if (semFim) *semFim = aviso;
}

void PreencheTabAaMunicTexto(QStringList& lista) { PreencheTabAaMunicTexto(lista, ArquivoMunicipios()); }

}  // namespace Preenchetabaamunic

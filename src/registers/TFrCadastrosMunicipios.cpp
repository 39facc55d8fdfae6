// The municipality import of the audit register window: the file the
// application's municipality register exports (one municipality a line,
// CODIGO;NOME;COD_IBGE;COD_SEFAZ;UF; and whatever follows, never read) goes into the
// audit database's copy of the register. The whole file is read and checked
// before anything is written, and then written in one transaction: a file
// either comes in whole or not at all.

#include "common/EsperaGravacao.h"
#include "registers/TFrCadastros.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "db/application/PreencheTabelasApl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "text/Citacao.h"
#include "ui/Dialogs.h"

#include <QSet>
#include "text/LeitorLinhas.h"

namespace {

struct Municipio {
    int linha;
    qint64 codigo;
    QString nome;
    fb::Value ibge, sefaz;
    QString uf;
};

// A whole number as the file writes it (blanks around it allowed).
bool LeInteiro(const QString& texto, qint64& valor) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    for (int i = 0; i < t.size(); ++i)
        if (!t[i].isDigit() && !(i == 0 && t[i] == QLatin1Char('-'))) return false;
    bool ok = false;
    valor = t.toLongLong(&ok);
    return ok;
}

}  // namespace

void TFrCadastros::ImportaMunicipiosTxt(const QString& arquivoPadrao, const QString& tabela, int) {
    // The only register this import writes.
    if (tabela.compare(Geralbrevanton::AA_010CAD_MUNIC, Qt::CaseInsensitive) != 0)
        throw registros::ErroCadastro(QStringLiteral("tabela não prevista para importação de municípios: ") + tabela);
    Tdmarquivos& dm = *dmarquivos;
    dm.OpenDialog1.FileName = arquivoPadrao;
    dm.OpenDialog1.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    if (!dm.OpenDialog1.Execute()) return;
    const QString arquivo = dm.OpenDialog1.FileName;
    LinhasImporta.clear();
    text::RelatorioLeitura leitura;
    if (!PreencheTabelasApl::LeLinhasArquivo(arquivo, LinhasImporta, leitura)) {
        ui::dialogs().Message(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser aberto"));
        return;
    }

    // Every line read and checked first.
    const auto recusa = [&arquivo](int linha, const QString& motivo) {
        return registros::ErroCadastro(QStringLiteral("linha ") + QString::number(linha) + QStringLiteral(" do arquivo [") +
                                       arquivo + QStringLiteral("]: ") + motivo +
                                       QStringLiteral("; nenhum município foi importado"));
    };
    const auto numeroOpcional = [](const QString& texto, fb::Value& valor) {
        if (texto.trimmed().isEmpty()) {
            valor = fb::Value();
            return true;
        }
        qint64 v = 0;
        if (!LeInteiro(texto, v)) return false;
        valor = fb::Value(fb::Value::Storage(int64_t(v)));
        return true;
    };
    // A NUL would go into a name as it stands.
    for (int i = 0; i < LinhasImporta.size(); ++i)
        if (const QString nul = Rotinasgerais::ByteNulDaLinha(LinhasImporta[i]); !nul.isEmpty()) throw recusa(i + 1, nul);
    QList<Municipio> municipios;
    QSet<qint64> codigosDoArquivo;
    for (int i = 0; i < LinhasImporta.size();) {
        const int numero = i + 1;
        QString linha = LinhasImporta[i++];
        if (linha.trimmed().isEmpty()) continue;
        // Five fields; whatever follows the fifth separator is not read. A
        // quoted name that holds a line break goes on in the next line.
        bool completo = Rotinasgerais::SeparaCamposCsv(CamposLinha, linha, QLatin1Char(';'), 5);
        while (!completo && i < LinhasImporta.size()) {
            linha += QStringLiteral("\r\n") + LinhasImporta[i++];
            completo = Rotinasgerais::SeparaCamposCsv(CamposLinha, linha, QLatin1Char(';'), 5);
        }
        if (!completo) throw recusa(numero, QStringLiteral("aspas sem fechamento"));
        if (CamposLinha.size() < 5) throw recusa(numero, QStringLiteral("menos de cinco campos"));
        Municipio m{numero, 0, CamposLinha[1], {}, {}, CamposLinha[4].trimmed()};
        if (!LeInteiro(CamposLinha[0], m.codigo)) throw recusa(numero, QStringLiteral("CODIGO inválido (") + text::Cita(CamposLinha[0]) + QLatin1Char(')'));
        if (!numeroOpcional(CamposLinha[2], m.ibge))
            throw recusa(numero, QStringLiteral("COD_IBGE inválido (") + text::Cita(CamposLinha[2]) + QLatin1Char(')'));
        if (!numeroOpcional(CamposLinha[3], m.sefaz))
            throw recusa(numero, QStringLiteral("COD_SEFAZ inválido (") + text::Cita(CamposLinha[3]) + QLatin1Char(')'));
        if (m.uf.size() > 2) throw recusa(numero, QStringLiteral("UF com mais de dois caracteres (") + text::Cita(m.uf) + QLatin1Char(')'));
        if (codigosDoArquivo.contains(m.codigo))
            throw recusa(numero, QStringLiteral("CODIGO ") + QString::number(m.codigo) + QStringLiteral(" repetido no arquivo"));
        codigosDoArquivo.insert(m.codigo);
        municipios << m;
    }
    if (municipios.isEmpty())
        throw registros::ErroCadastro(QStringLiteral("arquivo [") + arquivo +
                                      QStringLiteral("] sem nenhum município: nenhum município foi importado"));

    // A code already registered refuses the file whole.
    {
        consulta::ParEmprestado par(dm.pool().PegaQueryLivre());
        fb::Query& q = *par.q();
        q.setSql(QStringLiteral("SELECT CODIGO FROM ") + tabela);
        q.Open();
        QSet<qint64> existentes;
        for (; !q.Eof(); q.Next()) existentes.insert(q.Fields(0).AsInt64());
        for (const Municipio& m : std::as_const(municipios))
            if (existentes.contains(m.codigo))
                throw recusa(m.linha, QStringLiteral("CODIGO ") + QString::number(m.codigo) +
                                          QStringLiteral(" já cadastrado em ") + tabela);
    }

    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
    dm.tr()->EnsureStarted();
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + tabela +
                                QStringLiteral(" (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) VALUES (?, ?, ?, ?, ?)"));
    qint64 maior = 0;
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the table
    // as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        for (const Municipio& m : std::as_const(municipios)) {
            const fb::Value nome = m.nome.trimmed().isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(m.nome));
            const fb::Value uf = m.uf.isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(m.uf));
            try {
                insere.Execute({fb::Value(fb::Value::Storage(int64_t(m.codigo))), nome, m.ibge, m.sefaz, uf});
            } catch (const EsperaInterrompida&) {
                throw;  // a stopped wait is the unit's to refuse, naming the holder
            } catch (const std::exception& e) {
                throw recusa(m.linha, consulta::TextoDoErro(e));
            }
            maior = std::max(maior, m.codigo);
        }
    });

    // New keys of the register come after the imported codes.
    if (maior > 0) {
        consulta::ParEmprestado par(dm.pool().PegaQueryLivre());
        fb::Query& q = *par.q();
        const QString gerador = QStringLiteral("GEN_") + tabela;
        q.setSql(QStringLiteral("SELECT GEN_ID(") + gerador + QStringLiteral(", 0) FROM RDB$DATABASE"));
        q.Open();
        const qint64 atual = q.Fields(0).AsInt64();
        q.Close();
        if (atual < maior) {
            q.setSql(QStringLiteral("SELECT GEN_ID(") + gerador + QStringLiteral(", ") + QString::number(maior - atual) +
                     QStringLiteral(") FROM RDB$DATABASE"));
            q.Open();
            q.Close();
        }
    }
    AbreMunicipios(QString());
    // A last line without its end is stored as read, and named.
    const QString semFim = leitura.Aviso();
    ui::dialogs().Message(QString::number(municipios.size()) + QStringLiteral(" registros importados de \n") + arquivo +
                          (semFim.isEmpty() ? QString() : QLatin1Char('\n') + semFim));
}

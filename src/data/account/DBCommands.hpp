#pragma once
#include <string>

// The statements of the save database, sent to SQLite exactly as they stand. Values are
// bound to their named parameters ("@" + column name), never written into the text.
class DBCommands {
public:
    inline static const std::string CREATE_MAP_DATABASE =
        "CREATE TABLE IF NOT EXISTS usermapdata ( id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,username VARCHAR, "
        "mapdata BLOB,potionbee INTEGER,potionfly INTEGER, wall INTEGER, arcadescore INTEGER, firstTuto INTEGER, "
        "firstArcadeTuto INTEGER)";
    inline static const std::string LOAD_MAPDATA = "SELECT * FROM usermapdata";
    inline static const std::string SAVE_FIRST_GAME =
        "INSERT INTO usermapdata (username,mapdata,potionbee,potionfly,wall,arcadescore,firstTuto,firstArcadeTuto) "
        "VALUES (@username,@mapdata,@potionbee,@potionfly, @wall , @arcadescore,@firstTuto,@firstArcadeTuto)";
    inline static const std::string SAVE_GAME =
        "UPDATE usermapdata SET mapdata = @mapdata, potionbee = @potionbee, potionfly = @potionfly , wall = @wall , "
        "arcadescore = @arcadescore , firstTuto = @firstTuto,firstArcadeTuto = @firstArcadeTuto WHERE id=1";
    inline static const std::string SAVE_TUTOSETTING =
        "UPDATE usermapdata SET firstTuto = @firstTuto,firstArcadeTuto = @firstArcadeTuto WHERE id=1";

    // Puts back the row that every save updates when it has gone missing.
    inline static const std::string RESTORE_SAVE_ROW =
        "INSERT INTO usermapdata (id,username,mapdata,potionbee,potionfly,wall,arcadescore,firstTuto,firstArcadeTuto) "
        "VALUES (1,@username,@mapdata,@potionbee,@potionfly,@wall,@arcadescore,@firstTuto,@firstArcadeTuto)";
    // A rollback journal and a full sync: a save interrupted by a crash or power loss
    // leaves the row as it was before.
    inline static const std::string JOURNAL_MODE = "PRAGMA journal_mode=DELETE";
    inline static const std::string SYNCHRONOUS = "PRAGMA synchronous=FULL";
};
